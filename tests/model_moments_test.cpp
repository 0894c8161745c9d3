// SPDX-License-Identifier: GPL-3.0-or-later
// The three key moments at every speed from 0,30 to 0,90, against an independent computation:
// where the observer sees each end is found by solving the light-cone condition numerically (the
// light that reaches the observer now left the point when its distance equalled the time it took,
// c = 1 px per time unit), and the moment by bisection on those seen places. The read-outs of each
// moment are then checked as the window shows them.
#include "model/appearance.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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
        platform::SetDecimalSeparator(".");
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
