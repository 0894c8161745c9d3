// SPDX-License-Identifier: GPL-3.0-or-later
// The three key moments at every speed from 0,30 to 0,90, against an independent computation:
// where the observer sees each end is found by solving the light-cone condition numerically (the
// light that reaches the observer now left the point when its distance equalled the time it took,
// c = 1 px per time unit), and the moment by bisection on those seen places. The read-outs of each
// moment are then checked as the window shows them.
#include "model/appearance.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <string>

using namespace model;

namespace {

// A root of a function that changes sign once on [low, high], by halving.
double Bisect(const std::function<double(double)> &f, double low, double high)
{
    const bool rising = f(high) > f(low);
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        if ((f(mid) < 0) == rising)
            low = mid;
        else
            high = mid;
    }
    return (low + high) / 2;
}

// Where the observer at 625 sees a point of the object that is drawn `x` px along the line now
// (x in the rest-length drawing, as the real row shows it). The moving object is contracted by
// 1/γ about the observer's place; its point moves at β. The light seen now left the point at the
// time te < 0 at which the point's distance from the observer equals the light's path, −te.
double SeenPlace(double x, double beta)
{
    const double g = std::sqrt(1 - beta * beta);
    const double now = 625 + (x - 625) * g; // the point's place at time 0, contracted
    auto place = [&](double te) { return now + beta * te; };
    const double te = Bisect([&](double t) { return std::abs(place(t) - 625) + t; }, -1e5, 0);
    return place(te);
}

double PercentOf(const std::string &text)
{
    return std::stod(text.substr(0, text.find(' ')));
}

class MomentsAtEverySpeed : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        core::SetDecimalSeparator(".");
        SetSpeed(GetParam());
        PlaceAtStart();
    }
    // The seen parts left and right of the observer with the front end at `front`, by light cone.
    double seenLeft(double front) const { return 625 - SeenPlace(front - 125, Beta); }
    double seenRight(double front) const { return SeenPlace(front, Beta) - 625; }
};

INSTANTIATE_TEST_SUITE_P(Speeds, MomentsAtEverySpeed, ::testing::Range(30, 91),
                         [](const auto &info) { return "v" + std::to_string(info.param); });

TEST_P(MomentsAtEverySpeed, FrontAtTheObserver)
{
    const double front = MomentFront(Moment::FrontAtObserver);
    EXPECT_NEAR(Bisect([&](double f) { return SeenPlace(f, Beta) - 625; }, 500, 950), front, 1e-9);
    UpdateApparentPosition(front);
    const ReadoutTextSet t = ReadoutTexts();
    EXPECT_EQ(t.realLeft, "100.0 %");
    EXPECT_EQ(t.realRight, "0.0 %");
    EXPECT_NEAR(ComputeReadoutValues().apparentLength, seenLeft(front) / 1.25, 1e-6);
}

TEST_P(MomentsAtEverySpeed, EqualSeenParts)
{
    const double front = MomentFront(Moment::EqualParts);
    const double expected =
        Bisect([&](double f) { return seenLeft(f) - seenRight(f); }, 625 + 1e-9, 750);
    EXPECT_NEAR(front, expected, 1e-9);
    UpdateApparentPosition(front);
    ASSERT_EQ(ClassifyViewCase(), ViewCase::Straddling);
    const ReadoutValues v = ComputeReadoutValues();
    EXPECT_NEAR(v.apparentLeft, v.apparentRight, 1e-9);
    EXPECT_NEAR(v.apparentLeft + v.apparentRight, v.lorentz, 1e-9);
    // As the fields show them: the two parts alike, the whole seen length the Lorentz text.
    // Each part is rounded to a tenth on its own, so their texts add up to the Lorentz text
    // or to a tenth beside it.
    const ReadoutTextSet t = ReadoutTexts();
    EXPECT_EQ(t.apparentLeft, t.apparentRight);
    EXPECT_EQ(t.apparentLength, t.lorentz);
    EXPECT_LE(std::abs(PercentOf(t.apparentLeft) * 2 - PercentOf(t.lorentz)), 0.1 + 1e-9)
        << t.apparentLeft << " + " << t.apparentRight << " against " << t.lorentz;
}

TEST_P(MomentsAtEverySpeed, RearAtTheObserver)
{
    const double front = MomentFront(Moment::RearAtObserver);
    EXPECT_NEAR(Bisect([&](double f) { return SeenPlace(f - 125, Beta) - 625; }, 500, 950), front,
                1e-9);
    UpdateApparentPosition(front);
    const ReadoutTextSet t = ReadoutTexts();
    EXPECT_EQ(t.realLeft, "0.0 %");
    EXPECT_EQ(t.realRight, "100.0 %");
    EXPECT_NEAR(ComputeReadoutValues().apparentLength, seenRight(front) / 1.25, 1e-6);
}

} // namespace

namespace {

// Key 2 in each world of the model switch: the place where the seen parts are equal, found by
// bisection on the seen places of that world (contracted or not; light at c or at once). Where
// the light takes time, both ends' light left them at one moment of the observer's frame, so the
// seen length is the length measured then: L_K where the world contracts, L_0 where it does not.
struct WorldRule {
    World world;
    bool contracts, delaysLight;
};

class EqualPartsInEachWorld : public ::testing::TestWithParam<std::tuple<int, WorldRule>> {
protected:
    void TearDown() override { ResetState(); }
};

TEST_P(EqualPartsInEachWorld, SeenAsMeasuredAtOneEarlierMoment)
{
    const auto [speed, rule] = GetParam();
    ResetState();
    SetSpeed(speed);
    PlaceAtStart();
    SetWorld(rule.world);
    const double beta = speed / 100.0, g = rule.contracts ? std::sqrt(1 - beta * beta) : 1.0;
    // The point drawn at x in the rest-length row: its place now, and where and when (ct ago)
    // its light now arriving left it.
    auto emission = [&](double x) {
        const double now = 625 + (x - 625) * g;
        if (!rule.delaysLight)
            return std::pair{now, 0.0};
        const double te =
            Bisect([&](double t) { return std::abs(now + beta * t - 625) + t; }, -1e5, 0);
        return std::pair{now + beta * te, -te};
    };
    auto left = [&](double front) { return 625 - emission(front - 125).first; };
    auto right = [&](double front) { return emission(front).first - 625; };
    const double expected = Bisect([&](double f) { return left(f) - right(f); }, 625 + 1e-9, 750);
    const double front = MomentFront(Moment::EqualParts);
    EXPECT_NEAR(front, expected, 1e-9);
    UpdateApparentPosition(front);
    EXPECT_NEAR(ApparentFront - ApparentRear, left(front) + right(front), 1e-9);
    EXPECT_NEAR(ApparentFront - 625, 625 - ApparentRear, 1e-9);
    // The whole seen length is the length measured now in that world.
    EXPECT_NEAR(ApparentFront - ApparentRear, 125 * g, 1e-9);
    // Both events at the same ct ago: the simultaneous emission.
    EXPECT_NEAR(emission(front - 125).second, emission(front).second, 1e-9);
}

const char *worldName(World world)
{
    switch (world) {
    case World::Relativistic:
        return "relativistic";
    case World::NoContraction:
        return "no_contraction";
    case World::InstantLight:
        return "instant_light";
    }
    return "";
}

const WorldRule worldRules[] = {{World::Relativistic, true, true},
                                {World::NoContraction, false, true},
                                {World::InstantLight, true, false}};

INSTANTIATE_TEST_SUITE_P(
    SpeedsAndWorlds, EqualPartsInEachWorld,
    ::testing::Combine(::testing::Values(30, 45, 60, 80, 90), ::testing::ValuesIn(worldRules)),
    [](const auto &info) {
        return "v" + std::to_string(std::get<0>(info.param)) + "_"
               + worldName(std::get<1>(info.param).world);
    });

} // namespace
