// SPDX-License-Identifier: GPL-3.0-or-later
// The appearance model: the three view cases with their bounds, the start position, and the
// properties every position must show.
#include "model/appearance.h"
#include "model/readouts.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>

#include <cmath>

using namespace model;

namespace {

// Puts the shared model state at a given speed and front end. The speed must be set before the
// update, because SetSpeed changes the factors but leaves the ends where they were, so ends
// computed first would still belong to the old speed.
void placeAt(int speed, double front)
{
    SetSpeed(speed);
    PlaceAtStart();
    UpdateApparentPosition(front);
}

struct CaseRow {
    double front;
    ViewCase expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// CaseRow. Seventeen significant digits tell 625 from the next double above it; the default six
// would print both alike.
void PrintTo(const CaseRow &r, std::ostream *os) { *os << "front " << std::setprecision(17) << r.front; }

class ViewCaseBounds : public ::testing::TestWithParam<CaseRow> {};

TEST_P(ViewCaseBounds, ClassifiesByTheRealEnds)
{
    placeAt(80, GetParam().front);
    EXPECT_EQ(ClassifyViewCase(), GetParam().expected) << "front " << GetParam().front;
}

// The rear end trails the front by 125, so the cases change at fronts 625 and 750. Each bound is
// tested on the line and one representable step past it, which pins down which side the equality
// belongs to.
INSTANTIATE_TEST_SUITE_P(Fronts, ViewCaseBounds, ::testing::Values(
    CaseRow{500.0, ViewCase::Approaching},
    CaseRow{625.0, ViewCase::Approaching},   // front on the line: still approaching
    CaseRow{625.1, ViewCase::Straddling},
    CaseRow{std::nextafter(625.0, 1000.0), ViewCase::Straddling},
    CaseRow{737.5, ViewCase::Straddling},
    CaseRow{750.0, ViewCase::Straddling},    // rear on the line: still straddling
    CaseRow{std::nextafter(750.0, 1000.0), ViewCase::Receding},
    CaseRow{750.1, ViewCase::Receding},
    CaseRow{950.0, ViewCase::Receding}));

struct StartRow {
    int speed;
    double stretch;
    double shrink;
    double apparentRear;
};

void PrintTo(const StartRow &r, std::ostream *os) { *os << "speed " << r.speed; }

class StartPosition : public ::testing::TestWithParam<StartRow> {};

TEST_P(StartPosition, FactorsAndApparentRear)
{
    const StartRow row = GetParam();
    SetSpeed(row.speed);
    PlaceAtStart();
    EXPECT_DOUBLE_EQ(Beta, row.speed / 100.0);
    EXPECT_NEAR(StretchFactor, row.stretch, 5e-5);
    EXPECT_NEAR(ShrinkFactor, row.shrink, 5e-5);
    EXPECT_DOUBLE_EQ(RealFront, 500.0);
    EXPECT_DOUBLE_EQ(RealRear, 375.0);
    EXPECT_DOUBLE_EQ(ApparentFront, 500.0);
    EXPECT_NEAR(ApparentRear, row.apparentRear, 5e-3);
    EXPECT_EQ(ClassifyViewCase(), ViewCase::Approaching);
}

// At speed 80 the stretch is √(1.8/0.2) = 3, so the apparent rear is 500 − 125 · 3 = 125. At 90 it
// lies left of zero, which is valid and must not be clamped.
INSTANTIATE_TEST_SUITE_P(Speeds, StartPosition, ::testing::Values(
    StartRow{30, 1.36277, 0.73380, 500.0 - 125.0 * 1.362770},
    StartRow{80, 3.0, 1.0 / 3.0, 125.0},
    StartRow{90, 4.35890, 0.22942, -44.862}));

TEST(Appearance, SetSpeedLeavesThePositionAlone)
{
    placeAt(80, 700.0);
    const double rear = ApparentRear;
    // If this call also recomputed the ends, the apparent rear would move from 475 to about 548.6.
    SetSpeed(40);
    EXPECT_DOUBLE_EQ(RealFront, 700.0);
    EXPECT_DOUBLE_EQ(ApparentRear, rear);
}

TEST(Appearance, ShrinkFactorHasItsOwnFormula)
{
    for (int speed = 30; speed <= 90; ++speed) {
        SetSpeed(speed);
        const double beta = speed / 100.0;
        // Compared exactly on purpose: a reciprocal of StretchFactor could differ in the last bit.
        // The product below gets a tolerance because it is rounded again.
        EXPECT_EQ(ShrinkFactor, std::sqrt((1 - beta) / (1 + beta))) << speed;
        EXPECT_NEAR(StretchFactor * ShrinkFactor, 1.0, 1e-12) << speed;
    }
}

struct PositionRow {
    int speed;
    double front;
    double apparentRear;
    double apparentFront;
};

void PrintTo(const PositionRow &r, std::ostream *os)
{
    *os << "speed " << r.speed << " front " << r.front;
}

class KnownPositions : public ::testing::TestWithParam<PositionRow> {};

TEST_P(KnownPositions, ApparentEnds)
{
    const PositionRow row = GetParam();
    placeAt(row.speed, row.front);
    EXPECT_DOUBLE_EQ(RealRear, row.front - 125.0);
    EXPECT_NEAR(ApparentRear, row.apparentRear, 1e-9);
    EXPECT_NEAR(ApparentFront, row.apparentFront, 1e-9);
}

// At front 700, the 50 px left of the line appear as 150 and the 75 px right of it as 25, giving
// ends 475 and 650. While approaching, the apparent front equals the real one; while receding, the
// rear does.
INSTANTIATE_TEST_SUITE_P(Speed80, KnownPositions, ::testing::Values(
    PositionRow{80, 625.0, 625.0 - 375.0, 625.0},          // approaching rule on the line
    PositionRow{80, 700.0, 625.0 - 50.0 * 3.0, 625.0 + 75.0 / 3.0},
    PositionRow{80, 750.0, 625.0, 625.0 + 125.0 / 3.0},    // rear on the line
    PositionRow{80, 950.0, 825.0, 825.0 + 125.0 / 3.0}));  // end of a run

// Both neighbouring rules give the same ends at a case bound, so the picture never jumps.
TEST(Appearance, RulesAgreeAtBothCaseBounds)
{
    for (int speed = 30; speed <= 90; ++speed) {
        for (double bound : {625.0, 750.0}) {
            placeAt(speed, bound);
            // Copied before the next update overwrites the model's globals.
            const double rear = ApparentRear, front = ApparentFront;
            const ViewCase atBound = ClassifyViewCase();
            UpdateApparentPosition(std::nextafter(bound, 1000.0));
            // Makes sure the step really switched rules; otherwise the comparisons below would
            // test one rule against itself.
            ASSERT_NE(ClassifyViewCase(), atBound) << "bound " << bound;
            EXPECT_NEAR(ApparentRear, rear, 1e-9) << speed << " at " << bound;
            EXPECT_NEAR(ApparentFront, front, 1e-9) << speed << " at " << bound;
        }
    }
}

// When the stretched rear part is as long as the shrunk front part, the observer sees the
// Lorentz-contracted length 125 * sqrt(1 - β²).
TEST(Appearance, EqualPartsShowTheLorentzLength)
{
    for (int speed = 30; speed <= 90; ++speed) {
        SetSpeed(speed);
        // Solves realLeft · S = (125 − realLeft) / S for the stretch factor S. At speed 80,
        // realLeft is 125 / 10 = 12.5 and the front 737.5; both parts then appear 37.5 long,
        // together 75 = 125 · 0.6.
        const double realLeft = 125.0 / (1.0 + StretchFactor * StretchFactor);
        placeAt(speed, 625.0 - realLeft + 125.0);
        ASSERT_EQ(ClassifyViewCase(), ViewCase::Straddling);
        EXPECT_NEAR(625.0 - ApparentRear, ApparentFront - 625.0, 1e-9) << speed;
        EXPECT_NEAR(ApparentFront - ApparentRear, 125.0 * std::sqrt(1.0 - Beta * Beta), 1e-9)
            << speed;
    }
}

// Every position of a run at every speed: the parts add up, on both rows.
TEST(Appearance, PartsAddUpAtEveryPosition)
{
    for (int speed = 30; speed <= 90; ++speed) {
        SetSpeed(speed);
        PlaceAtStart();
        // Counting whole tenths keeps rounding errors from piling up and reaches 950.0 exactly.
        for (int tenth = 5000; tenth <= 9500; ++tenth) {
            UpdateApparentPosition(tenth / 10.0);
            const ReadoutValues v = ComputeReadoutValues();
            ASSERT_NEAR(v.realLeft + v.realRight, 100.0, 1e-9) << speed << " " << tenth;
            ASSERT_NEAR(v.apparentLeft + v.apparentRight, v.apparentLength, 1e-9)
                << speed << " " << tenth;
            // The sums alone would accept parts such as −20 and 120, so each part is also checked
            // for its sign.
            ASSERT_GE(v.realLeft, 0.0);
            ASSERT_GE(v.realRight, 0.0);
            ASSERT_GE(v.apparentLeft, 0.0);
            ASSERT_GE(v.apparentRight, 0.0);
            ASSERT_LE(ApparentRear, ApparentFront);
        }
    }
}

} // namespace
