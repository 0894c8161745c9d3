// SPDX-License-Identifier: GPL-3.0-or-later
// The light paths against an independent computation: the object is put into the observer's
// frame by the Lorentz contraction alone, each end moves at v, and the moment its light left is
// found by bisection on the light-cone condition |x_obs − x(t)| = c·(T − t). Nothing here uses
// the model's stretch or shrink factors or its closed forms.
#include "model/appearance.h"
#include "model/lightpaths.h"
#include "model/readouts.h"
#include "core/numbers.h"
#include "core/DiagramNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{

constexpr double Observer = 625.0;

// An end drawn at realX in the rest-length row is measured now (ct = 0) at this x.
double measuredNow(double beta, double realX)
{
    return Observer + (realX - Observer) * std::sqrt(1.0 - beta * beta);
}

struct Event {
    double x, ctAgo;
};

// The event on the world line x(ct) = x0 + β·ct whose light reaches the observer at ct = T:
// solves |Observer − x(T − a)| = a for a ≥ 0 (a: ct before T) by bisection. The left side minus
// a is positive at a = 0 (unless the point is at the observer) and negative for large a (β < 1).
Event emission(double beta, double x0, double T = 0)
{
    auto at = [&](double a) { return x0 + beta * (T - a); };
    auto f = [&](double a) { return std::abs(Observer - at(a)) - a; };
    double lo = 0, hi = 1e5;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) > 0 ? lo : hi) = mid;
    }
    const double a = 0.5 * (lo + hi);
    return {at(a), a};
}

struct Case {
    const char *name;
    int slider; // v/c × 100
    double front;
};

class LightPaths : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        model::ResetState();
        model::SetSpeed(GetParam().slider);
        model::UpdateApparentPosition(GetParam().front);
    }
};

const Case cases[] = {
    {"approaching_030_start", 30, 500.0}, {"approaching_080_start", 80, 500.0},
    {"approaching_090_near", 90, 610.0},  {"at_front_080", 80, 625.0},
    {"straddling_030", 30, 700.0},        {"straddling_080_equal", 80, 737.5},
    {"straddling_090", 90, 651.3},        {"at_rear_065", 65, 750.0},
    {"receding_045", 45, 812.4},          {"receding_090_end", 90, 950.0},
};

TEST_P(LightPaths, EmissionEventsSolveTheLightCone)
{
    const double beta = GetParam().slider / 100.0;
    for (double realX : {model::RealRear, model::RealFront}) {
        SCOPED_TRACE(realX);
        const Event expected = emission(beta, measuredNow(beta, realX));
        const model::Emission e = model::EmissionOf(realX);
        EXPECT_NEAR(e.x, expected.x, 0.01);
        EXPECT_NEAR(e.ctAgo, expected.ctAgo, 0.01);
        EXPECT_NEAR(model::SeenX(realX), expected.x, 0.01);
        EXPECT_NEAR(model::MeasuredX(realX), measuredNow(beta, realX), 1e-9);
    }
}

// The seen length is the distance of the two events, and the seen row shows exactly that length
// in every phase (the read-out and the model's apparent ends).
TEST_P(LightPaths, SeenLengthIsTheEventsDistance)
{
    const double beta = GetParam().slider / 100.0;
    const double seen = emission(beta, measuredNow(beta, model::RealFront)).x
                        - emission(beta, measuredNow(beta, model::RealRear)).x;
    EXPECT_NEAR(model::ApparentFront - model::ApparentRear, seen, 0.01);
    EXPECT_NEAR(model::ComputeReadoutValues().apparentLength, seen / 1.25, 0.01);
    // Measured now, both ends at once: the contracted length.
    EXPECT_NEAR(model::MeasuredX(model::RealFront) - model::MeasuredX(model::RealRear),
                125.0 * std::sqrt(1.0 - beta * beta), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, LightPaths, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Where the straddling rule applies, the seen row already stands at the emission events, to the
// bit (the guides and the split view's ends then agree to the pixel).
TEST(LightPathsStraddling, RowStandsAtTheEvents)
{
    for (const Case &c : cases) {
        model::SetSpeed(c.slider);
        model::UpdateApparentPosition(c.front);
        if (model::ClassifyViewCase() != model::ViewCase::Straddling)
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(model::ApparentRear, model::SeenX(model::RealRear));
        EXPECT_DOUBLE_EQ(model::ApparentFront, model::SeenX(model::RealFront));
    }
}

// The seen image's speed, from the events of one point at two moments of the observer's time:
// the seen place moves at β/(1 − β) c while the point approaches and β/(1 + β) c once it has
// passed. γ and D against their definitions.
TEST(LightPathSpeeds, ApparentSpeedsFromTwoMoments)
{
    for (int slider : {30, 50, 80, 90}) {
        SCOPED_TRACE(slider);
        model::SetSpeed(slider);
        const double beta = slider / 100.0;
        const double dt = 1.0;
        // The point measured at x0 at ct = 0, seen by the observer at ct = T.
        auto seenAt = [&](double x0, double T) { return emission(beta, x0, T).x; };
        const double approaching = (seenAt(300.0, dt) - seenAt(300.0, 0)) / dt;
        const double receding = (seenAt(800.0, dt) - seenAt(800.0, 0)) / dt;
        EXPECT_NEAR(model::ApparentSpeedApproaching(), approaching, 1e-6);
        EXPECT_NEAR(model::ApparentSpeedReceding(), receding, 1e-6);
        EXPECT_NEAR(model::Gamma() * std::sqrt(1.0 - beta * beta), 1.0, 1e-12);
        // D: received over emitted frequency. Two crests leave an approaching point one unit of
        // its proper time apart, that is γ apart in the observer's time (time dilation); each
        // reaches the observer when its emission event's light does.
        const double gamma = 1.0 / std::sqrt(1.0 - beta * beta);
        const double x0 = 100.0;
        const double first = 0 + (Observer - x0);                       // emitted at ct = 0
        const double second = gamma + (Observer - (x0 + beta * gamma)); // emitted at ct = γ
        EXPECT_NEAR(model::DopplerApproaching(), 1.0 / (second - first), 1e-9);
    }
    // The examples of the read-outs at v/c 0,8.
    model::SetSpeed(80);
    EXPECT_NEAR(model::ApparentSpeedApproaching(), 4.0, 1e-12);
    EXPECT_NEAR(model::ApparentSpeedReceding(), 0.8 / 1.8, 1e-12);
}

} // namespace

namespace
{

// The three worlds against a computation of their own: the object measured contracted or not,
// and its light arriving at c (the light-cone condition solved by bisection) or at once.
struct WorldCase {
    const char *name;
    model::World world;
    bool contracts, delaysLight;
    int slider;
    double front;
};

class Worlds : public ::testing::TestWithParam<WorldCase>
{
protected:
    void TearDown() override { model::ResetState(); } // the next test sees the relativistic world
};

TEST_P(Worlds, SeenLengthsFollowTheirOwnRule)
{
    const WorldCase &c = GetParam();
    model::ResetState();
    model::SetSpeed(c.slider);
    model::UpdateApparentPosition(c.front);
    model::SetWorld(c.world);
    const double beta = c.slider / 100.0;
    auto measured = [&](double realX) { return c.contracts ? measuredNow(beta, realX) : realX; };
    auto seen = [&](double realX) {
        return c.delaysLight ? emission(beta, measured(realX)).x : measured(realX);
    };
    const double rear = seen(model::RealRear), front = seen(model::RealFront);
    EXPECT_NEAR(model::ApparentFront - model::ApparentRear, front - rear, 1e-6);
    EXPECT_NEAR(model::SeenX(model::RealRear), rear, 0.01);
    EXPECT_NEAR(model::SeenX(model::RealFront), front, 0.01);
    EXPECT_NEAR(model::MeasuredX(model::RealFront) - model::MeasuredX(model::RealRear),
                measured(model::RealFront) - measured(model::RealRear), 1e-9);
    // The contraction read-out stays that of the relativistic world.
    EXPECT_NEAR(model::ComputeReadoutValues().lorentz, 100 * std::sqrt(1 - beta * beta), 1e-9);
    if (!c.delaysLight)
        EXPECT_EQ(model::EmissionOf(model::RealRear).ctAgo, 0.0);
}

using W = model::World;
const WorldCase worldCases[] = {
    {"relativistic_080_approaching", W::Relativistic, true, true, 80, 500},
    {"relativistic_080_passing", W::Relativistic, true, true, 80, 700},
    {"relativistic_080_receding", W::Relativistic, true, true, 80, 900},
    {"relativistic_040_approaching", W::Relativistic, true, true, 40, 560},
    {"relativistic_040_passing", W::Relativistic, true, true, 40, 651.3},
    {"relativistic_040_receding", W::Relativistic, true, true, 40, 760},
    {"no_contraction_080_approaching", W::NoContraction, false, true, 80, 500},
    {"no_contraction_080_passing", W::NoContraction, false, true, 80, 700},
    {"no_contraction_080_receding", W::NoContraction, false, true, 80, 900},
    {"no_contraction_040_approaching", W::NoContraction, false, true, 40, 560},
    {"no_contraction_040_passing", W::NoContraction, false, true, 40, 651.3},
    {"no_contraction_040_receding", W::NoContraction, false, true, 40, 760},
    {"instant_light_080_approaching", W::InstantLight, true, false, 80, 500},
    {"instant_light_080_passing", W::InstantLight, true, false, 80, 700},
    {"instant_light_080_receding", W::InstantLight, true, false, 80, 900},
    {"instant_light_040_approaching", W::InstantLight, true, false, 40, 560},
    {"instant_light_040_passing", W::InstantLight, true, false, 40, 651.3},
    {"instant_light_040_receding", W::InstantLight, true, false, 40, 760},
    // At the phase bounds: the front at the observer, the rear at the observer.
    {"relativistic_090_front_at_observer", W::Relativistic, true, true, 90, 625},
    {"no_contraction_090_front_at_observer", W::NoContraction, false, true, 90, 625},
    {"instant_light_090_front_at_observer", W::InstantLight, true, false, 90, 625},
    {"relativistic_030_rear_at_observer", W::Relativistic, true, true, 30, 750},
    {"no_contraction_030_rear_at_observer", W::NoContraction, false, true, 30, 750},
    {"instant_light_030_rear_at_observer", W::InstantLight, true, false, 30, 750},
};
INSTANTIATE_TEST_SUITE_P(Cases, Worlds, ::testing::ValuesIn(worldCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The numbers the issue and the info page name: approaching at v/c 0,8 the seen length is
// 300 % relativistic, 500 % without contraction, 60 % without light travel time.
TEST(Worlds, ApproachingAtPointEight)
{
    struct Row {
        model::World world;
        const char *text;
    };
    for (const Row &row : {Row{W::Relativistic, "300.0 %"}, Row{W::NoContraction, "500.0 %"},
                           Row{W::InstantLight, "60.0 %"}}) {
        model::ResetState();
        model::SetSpeed(80);
        model::PlaceAtStart();
        model::SetWorld(row.world);
        std::string text = model::ReadoutTexts().apparentLength;
        std::replace(text.begin(), text.end(), ',', '.');
        EXPECT_EQ(text, row.text);
    }
    model::ResetState();
}

} // namespace

namespace
{

// γ, the Doppler factor of each part and the image's speeds of the shown world, over speeds ×
// places × worlds, from the light cone alone. A point of a part moves on its world line
// x(t) = x0 + β·t (x0 measured now, contracted or not); the observer receives its light at two
// moments T and T + h, the emission events found by bisection (or, with light arriving at once,
// at T and T + h themselves). D is the source's proper time between the two emissions over h:
// √(Δt² − Δx²) where time dilates, Δt in the classical world without contraction. γ is Δt over
// that proper time. The image's speed is the change of the seen place over h.
struct PartFactors {
    double doppler, gamma, imageSpeed;
};

PartFactors factorsOfPoint(double beta, double x0, bool dilates, bool delaysLight)
{
    const double h = 1e-2;
    auto event = [&](double T) {
        if (!delaysLight)
            return std::pair{x0 + beta * T, T};
        const Event e = emission(beta, x0, T);
        return std::pair{e.x, T - e.ctAgo};
    };
    const auto [x1, t1] = event(0);
    const auto [x2, t2] = event(h);
    const double dt = t2 - t1, dx = x2 - x1;
    const double properTime = dilates ? std::sqrt(dt * dt - dx * dx) : dt;
    return {properTime / h, dt / properTime, dx / h};
}

struct FactorRow {
    int slider;
    double front;
    model::World world;
};

class FactorsOfEachWorld : public ::testing::TestWithParam<FactorRow>
{
protected:
    void TearDown() override { model::ResetState(); }
};

TEST_P(FactorsOfEachWorld, MatchTheLightCone)
{
    const FactorRow &row = GetParam();
    model::ResetState();
    model::SetSpeed(row.slider);
    model::UpdateApparentPosition(row.front);
    model::SetWorld(row.world);
    const double beta = row.slider / 100.0;
    const bool contracts = row.world != model::World::NoContraction;
    const bool delaysLight = row.world != model::World::InstantLight;
    auto measured = [&](double realX) { return contracts ? measuredNow(beta, realX) : realX; };
    // The middle of the part left of the observer (approaching) and of the part right of him.
    const double rear = model::RealRear, front = model::RealFront;
    const bool approaching = rear < Observer, receding = front > Observer;
    EXPECT_EQ(model::ApproachingPartShown(), rear <= Observer);
    EXPECT_EQ(model::RecedingPartShown(), receding);
    EXPECT_EQ(model::HasDopplerFactors(), delaysLight);
    if (approaching) {
        const PartFactors f = factorsOfPoint(
            beta, measured((rear + std::min(front, Observer)) / 2), contracts, delaysLight);
        EXPECT_NEAR(model::WorldGamma(), f.gamma, 1e-6);
        EXPECT_NEAR(model::ApparentSpeedApproaching(), f.imageSpeed, 1e-6);
        if (delaysLight)
            EXPECT_NEAR(model::DopplerApproaching(), f.doppler, 1e-6);
    }
    if (receding) {
        const PartFactors f = factorsOfPoint(
            beta, measured((std::max(rear, Observer) + front) / 2), contracts, delaysLight);
        EXPECT_NEAR(model::WorldGamma(), f.gamma, 1e-6);
        EXPECT_NEAR(model::ApparentSpeedReceding(), f.imageSpeed, 1e-6);
        if (delaysLight)
            EXPECT_NEAR(model::DopplerReceding(), f.doppler, 1e-6);
    }
    if (!delaysLight) {
        EXPECT_EQ(model::DopplerApproaching(), 0.0);
        EXPECT_EQ(model::DopplerReceding(), 0.0);
    }
}

const char *worldName(model::World world)
{
    switch (world) {
    case model::World::Relativistic:
        return "relativistic";
    case model::World::NoContraction:
        return "no_contraction";
    case model::World::InstantLight:
        return "instant_light";
    }
    return "";
}

std::vector<FactorRow> factorRows()
{
    std::vector<FactorRow> rows;
    for (int slider : {30, 45, 60, 80, 90})
        for (double front : {500.0, 625.0, 660.0, 687.5, 737.5, 750.0, 800.0, 950.0})
            for (model::World world : {model::World::Relativistic, model::World::NoContraction,
                                       model::World::InstantLight})
                rows.push_back({slider, front, world});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(SpeedsPlacesWorlds, FactorsOfEachWorld, ::testing::ValuesIn(factorRows()),
                         [](const auto &info) {
                             return "v" + std::to_string(info.param.slider) + "_front"
                                    + std::to_string(int(info.param.front * 10)) + "_"
                                    + worldName(info.param.world);
                         });

// The read-outs' values as a person rounds them: computed from the slider's integer, a value
// that is exactly a half in its last shown digit is not a hair below it. At v/c 0,60 the image
// recedes at 0,6/1,6 = 0,375 c, shown to two decimals as 0,38.
TEST(FactorsOfEachWorld, HalfwayValuesAreExact)
{
    model::ResetState();
    model::SetSpeed(60);
    EXPECT_EQ(model::ApparentSpeedReceding(), 0.375);
    EXPECT_EQ(model::ApparentSpeedApproaching(), 1.5);
    model::SetWorld(model::World::NoContraction);
    EXPECT_EQ(model::DopplerReceding(), 0.625);
    EXPECT_EQ(model::DopplerApproaching(), 2.5);
    model::ResetState();
}

// The diagram's number forms, which the desktop and the web page share: γ to three decimals, the
// factors to two, a length read off the diagram to a tenth without a trailing zero, and a value
// that floating point put a hair below a tenth's half reads as the half.
TEST(DiagramNumbers, Forms)
{
    core::SetDecimalSeparator(",");
    EXPECT_EQ(core::diagram::GammaNumber(1 / std::sqrt(1 - 0.8 * 0.8)), "1,667");
    EXPECT_EQ(core::diagram::FactorNumber(3), "3,00");
    EXPECT_EQ(core::diagram::FactorNumber(0.375), "0,38");
    struct Row {
        double px;
        const char *text;
    };
    for (const Row &row : {Row{37.5, "37,5"}, Row{37.49999999999, "37,5"}, Row{662.5, "662,5"},
                           Row{100.0, "100"}, Row{99.96, "100"}, Row{0.04, "0"}, Row{12.34, "12,3"}})
        EXPECT_EQ(core::diagram::ReadableLength(row.px), row.text) << row.px;
    core::SetDecimalSeparator(".");
    EXPECT_EQ(core::diagram::ReadableLength(587.5), "587.5");
}

} // namespace
