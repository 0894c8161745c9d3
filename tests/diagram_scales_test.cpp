// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram's scales and its marks for emission events beyond the plot, against an
// independent computation: each end is put into the observer's frame by the Lorentz contraction
// alone (or left at rest length without contraction), moves at v, and the moment its light left
// is found by bisection on the light-cone condition |x_obs − x(t)| = c·(0 − t). The marks' places
// are then checked against those lines by sampling, not by the layout's own intersection test.
#include "model/appearance.h"
#include "model/lightpaths.h"
#include "core/numbers.h"
#include "core/DiagramLayout.h"
#include "core/DiagramNumbers.h"
#include "core/ViewGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

namespace d = core::diagram;

constexpr double Observer = 625.0;
constexpr double RestPx = 125.0; // one rest length L_0 in design pixels

struct Event {
    double x, ctAgo;
};

// ct ago a ≥ 0 with |Observer − (x0 − β·a)| = a, by bisection; instant light: a = 0.
Event emission(double beta, double x0, bool delayed)
{
    if (!delayed)
        return {x0, 0};
    auto f = [&](double a) { return std::abs(Observer - (x0 - beta * a)) - a; };
    double lo = 0, hi = 1e5;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) > 0 ? lo : hi) = mid;
    }
    const double a = 0.5 * (lo + hi);
    return {x0 - beta * a, a};
}

struct Case {
    const char *name;
    int slider;
    double front;
    model::World world;
};

const Case cases[] = {
    {"start_080", 80, 500, model::World::Relativistic},
    {"start_090", 90, 500, model::World::Relativistic},
    {"start_030", 30, 500, model::World::Relativistic},
    {"just_beyond_080", 80, 541, model::World::Relativistic},
    {"just_inside_080", 80, 543, model::World::Relativistic},
    {"approaching_090_late", 90, 610, model::World::Relativistic},
    {"straddling_080", 80, 737.5, model::World::Relativistic},
    {"receding_090_end", 90, 950, model::World::Relativistic},
    {"start_080_no_contraction", 80, 500, model::World::NoContraction},
    {"mid_060_no_contraction", 60, 580, model::World::NoContraction},
    {"start_080_instant_light", 80, 500, model::World::InstantLight},
};

class EdgeMarks : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        model::ResetState();
        model::SetSpeed(GetParam().slider);
        model::SetWorld(GetParam().world);
        model::UpdateApparentPosition(GetParam().front);
    }
    void TearDown() override { model::ResetState(); }
};

// x of a line of the plot at height y of the diagram (ct = (y − NowY)·TimeScale).
double ctAt(double y)
{
    return (y - d::NowY) * d::TimeScale;
}

// Every event lies on the plot, where its dot is, or is marked at the edge it lies beyond, by an
// arrow pointing at it and the time its light left, in L_0/c to a tenth; the mark crosses none
// of the lines of the plot. Checked for the sizes of the words on a screen and in large text.
TEST_P(EdgeMarks, EveryEventIsOnThePlotOrMarkedAtItsEdge)
{
    const Case &c = GetParam();
    const double beta = c.slider / 100.0;
    const bool contracts = c.world != model::World::NoContraction;
    const bool delayed = c.world != model::World::InstantLight;
    auto measured = [&](double realX) {
        return contracts ? Observer + (realX - Observer) * std::sqrt(1 - beta * beta) : realX;
    };
    const double rearNow = measured(model::RealRear), frontNow = measured(model::RealFront);
    const Event rear = emission(beta, rearNow, delayed);
    const Event front = emission(beta, frontNow, delayed);
    const d::Scene s = d::ComputeScene();
    if (std::string(c.name).rfind("start_08", 0) == 0 || std::string(c.name) == "start_090") {
        // The rear end's event at the start of a fast approach: beyond the left edge.
        if (delayed)
            EXPECT_LT(rear.x, 0);
    }
    // The words on one line, and broken into two, as on the desktop's and the web page's
    // screen, and in large text.
    for (const auto &[words, broken] : {std::pair{d::TextSize{130, 13}, d::TextSize{70, 28}},
                                        std::pair{d::TextSize{165, 16}, d::TextSize{90, 32}},
                                        std::pair{d::TextSize{260, 26}, d::TextSize{140, 56}}}) {
        SCOPED_TRACE(words.width);
        std::vector<d::Box> taken;
        for (const auto &[expected, shown, realX] :
             {std::tuple{rear, s.rearEvent, model::RealRear},
              std::tuple{front, s.frontEvent, model::RealFront}}) {
            SCOPED_TRACE(realX);
            const double y = d::NowY + expected.ctAgo / d::TimeScale;
            EXPECT_NEAR(shown.x, expected.x, 1e-6);
            EXPECT_NEAR(shown.y, y, 1e-6);
            const bool beyond = expected.x < 0 || expected.x > d::Width || y > d::PlotBottom;
            // (An event within a hair of an edge may count as either.)
            const double hair = 1e-6;
            if (std::abs(expected.x) > hair && std::abs(expected.x - d::Width) > hair
                && std::abs(y - d::PlotBottom) > hair)
                EXPECT_EQ(d::EdgeBeyond(shown) != d::Edge::None, beyond);
            else
                continue;
            if (!beyond)
                continue;
            EXPECT_EQ(d::EdgeBeyond(shown), expected.x < 0 ? d::Edge::Left
                                            : expected.x > d::Width ? d::Edge::Right
                                                                     : d::Edge::Below);
            // How long ago, in L_0/c, to a tenth.
            std::string ago = d::TimeInLightTimes(model::EmissionOf(realX).ctAgo);
            for (char &ch : ago)
                if (ch == ',')
                    ch = '.';
            EXPECT_NEAR(std::stod(ago), expected.ctAgo / RestPx, 0.05 + 1e-9) << ago;

            const d::EdgeMark m = d::MarkBeyondEdge(shown, words, d::PlotLines(s, true), taken, broken);
            // On a screen's words a clear place always exists. Large words (a projector's) find
            // none in some states (at v/c 0,9 at the start the front end's guide at x = 80 cuts
            // the free corner): there they stand nearest to the event, unchecked here.
            if (words.width < 200)
                EXPECT_TRUE(m.clear);
            else if (!m.clear)
                continue;
            // The tip on the edge the event lies beyond, the arrow pointing at the event.
            if (expected.x < 0)
                EXPECT_NEAR(m.arrow.to.x, 1, 1e-9);
            const double ax = m.arrow.to.x - m.arrow.from.x, ay = m.arrow.to.y - m.arrow.from.y;
            const double ex = expected.x - m.arrow.to.x, ey = y - m.arrow.to.y;
            EXPECT_NEAR((ax * ey - ay * ex) / std::hypot(ax, ay) / std::hypot(ex, ey), 0, 1e-6);
            EXPECT_GT(ax * ex + ay * ey, 0);
            // Inside the plot, and no line of the plot within a pixel of the words or the arrow:
            // the world lines x = x_now − β·ct, the light lines x = Observer ∓ ct, the observer's
            // column and the guides of the events on the plot.
            const d::Box &b = m.words;
            EXPECT_GE(b.left, 0);
            EXPECT_LE(b.right(), d::Width);
            EXPECT_GT(b.top, d::NowY);
            EXPECT_LT(b.bottom(), d::PlotBottom);
            std::vector<double> columns{Observer, Observer + 1};
            for (const Event &e : {rear, front})
                if (e.x >= 0 && e.x < d::Width && d::NowY + e.ctAgo / d::TimeScale <= d::PlotBottom)
                    columns.push_back(core::Round(e.x)), columns.push_back(core::Round(e.x) + 1);
            for (double yy = b.top - 1; yy <= b.bottom() + 1; yy += 0.25) {
                const double ct = ctAt(yy);
                std::vector<double> xs = columns;
                xs.push_back(rearNow - beta * ct), xs.push_back(frontNow - beta * ct);
                if (delayed)
                    xs.push_back(Observer - ct), xs.push_back(Observer + ct);
                for (double x : xs)
                    EXPECT_FALSE(x > b.left - 1 && x < b.right() + 1) << "line at " << x << ", " << yy;
            }
            taken.push_back(m.words);
        }
    }
}

// All texts at once, in a projector's large text on its shallow plot (a number about as tall as
// a tick's step): each time number stands on its own tick, nearer to it than to a neighbour, and
// no text covers the dot of an event on the plot, found by bisection on the light cone.
TEST_P(EdgeMarks, LargeTextsKeepOffTheDotsAndNumberTheirOwnTicks)
{
    const Case &c = GetParam();
    const double beta = c.slider / 100.0;
    const bool contracts = c.world != model::World::NoContraction;
    const bool delayed = c.world != model::World::InstantLight;
    auto measured = [&](double realX) {
        return contracts ? Observer + (realX - Observer) * std::sqrt(1 - beta * beta) : realX;
    };
    const double step = RestPx / d::TimeScale; // one L_0/c, in design px down
    d::PlotTextSizes sizes;
    for (int n = 0; n <= d::LastTimeTick; ++n)
        sizes.timeNumbers.push_back({22, 0.95 * step});
    sizes.axisName = {330, 0.95 * step};
    sizes.rearMark = sizes.frontMark = {420, 0.95 * step};
    sizes.rearMarkTwoLines = sizes.frontMarkTwoLines = {230, 1.9 * step};
    for (std::size_t i = 0; i < core::PlaceTicks().size(); ++i)
        sizes.placeNumbers.push_back({60, 0.95 * step});
    sizes.eventDot = {14, 20};
    sizes.fitTimeNumbers = true;
    const d::PlotTextPlaces places = d::PlaceTexts(d::ComputeScene(), sizes);

    std::vector<d::Box> texts;
    int numbered = 0;
    for (int n = 0; n <= d::LastTimeTick; ++n) {
        const d::Box &b = places.timeNumbers[n];
        if (b.width <= 0)
            continue;
        ++numbered;
        const double centre = b.top + b.height / 2;
        EXPECT_LT(std::abs(centre - (d::NowY + n * step)), step / 2) << "number " << n;
        texts.push_back(b);
    }
    EXPECT_GE(numbered, 2);
    texts.push_back(places.axisName);
    for (const d::EdgeMark *m : {&places.rearMark, &places.frontMark})
        if (m->edge != d::Edge::None)
            texts.push_back(m->words);
    for (const d::PlaceLabel &l : places.placeNumbers)
        if (l.shown)
            texts.push_back(l.box);
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].intersects(texts[j])) << i << " " << j;
    for (double realX : {double(model::RealRear), double(model::RealFront)}) {
        const Event e = emission(beta, measured(realX), delayed);
        const double y = d::NowY + e.ctAgo / d::TimeScale;
        if (e.x < 0 || e.x > d::Width || y > d::PlotBottom)
            continue;
        const d::Box dot{e.x - 5, y - 5, 10, 10};
        for (const d::Box &b : texts)
            EXPECT_FALSE(b.intersects(dot)) << "the dot at " << e.x << ", " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeMarks, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// At the start the rear end's event lies beyond the left edge from v/c 0,73 on (the README says
// so): where the light cone meets its world line left of x = 0.
TEST(EdgeMarksAtTheStart, RearEventBeyondTheLeftEdgeFromPointSevenThree)
{
    for (int slider = 30; slider <= 90; ++slider) {
        model::ResetState();
        model::SetSpeed(slider);
        model::PlaceAtStart();
        const double beta = slider / 100.0;
        const Event rear =
            emission(beta, Observer + (model::RealRear - Observer) * std::sqrt(1 - beta * beta), true);
        EXPECT_EQ(rear.x < 0, slider >= 73) << slider;
        EXPECT_EQ(d::EdgeBeyond(d::ComputeScene().rearEvent) == d::Edge::Left, slider >= 73) << slider;
    }
    model::ResetState();
}

// The time axis: tick n stands n L_0/c below "now", the time light takes for n rest lengths:
// RestPx px of ct each, at TimeScale px of ct per pixel down; its number under it (over it at
// the bottom), inside the plot, and no two numbers or the axis's name overlap.
// Where lines leave no clear place (a projector's large words on its shallow plot), the words
// still keep off the texts placed before them, beside their arrow at the edge.
TEST(EdgeMarks, WithoutAClearPlaceTheWordsStillKeepOffOtherTexts)
{
    std::vector<d::Line> lines; // rows of lines across the plot, 10 px apart
    for (double y = d::NowY + 5; y < d::PlotBottom; y += 10)
        lines.push_back({{0, y}, {double(d::Width), y}});
    const d::Box other{0, 120, 300, 60}; // where the words would stand nearest to the event
    const d::Point event{-300, 150};
    const d::EdgeMark m = d::MarkBeyondEdge(event, {200, 20}, lines, {other});
    EXPECT_EQ(m.edge, d::Edge::Left);
    EXPECT_FALSE(m.clear);
    EXPECT_FALSE(m.words.intersects(other));
    EXPECT_GT(m.words.top, d::NowY);
    EXPECT_LT(m.words.bottom(), d::PlotBottom);
    EXPECT_NEAR(m.arrow.to.x, 1, 1e-9);
    for (const d::Point &end : {m.arrow.from, m.arrow.to})
        EXPECT_FALSE(other.intersects({end.x, end.y, 0.5, 0.5}));
}

TEST(TimeAxis, TicksEveryLightTimeOfARestLength)
{
    EXPECT_EQ(d::LastTimeTick, int((d::PlotBottom - d::NowY) * d::TimeScale / RestPx));
    std::vector<d::Box> boxes;
    double widest = 0;
    for (int n = 0; n <= d::LastTimeTick; ++n) {
        EXPECT_NEAR(d::YOfTimeTick(n), d::NowY + n * RestPx / d::TimeScale, 1e-9);
        EXPECT_EQ(d::TimeTickText(n), std::to_string(n));
        const d::TextSize size{7.0 + 6 * (n > 9), 13};
        widest = std::max(widest, size.width);
        const d::Box b = d::TimeLabelBox(n, size);
        EXPECT_GT(b.top, d::NowY) << n;
        EXPECT_LE(b.bottom(), d::PlotBottom) << n;
        EXPECT_TRUE(b.top >= d::YOfTimeTick(n) || b.bottom() <= d::YOfTimeTick(n)) << n;
        boxes.push_back(b);
    }
    boxes.push_back(d::TimeAxisNameBox({150, 13}, widest));
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
}

// The place scale: a tick every L_0 from the observer across the panel, numbered in L_0 with a
// real minus sign, the observer 0.
TEST(PlaceScale, TicksEveryRestLengthFromTheObserver)
{
    const std::vector<core::PlaceTick> ticks = core::PlaceTicks();
    ASSERT_FALSE(ticks.empty());
    int count = 0;
    for (double x = Observer; x >= 0; x -= RestPx)
        ++count;
    for (double x = Observer + RestPx; x < 1000; x += RestPx)
        ++count;
    EXPECT_EQ(int(ticks.size()), count);
    for (const core::PlaceTick &t : ticks)
        EXPECT_EQ(t.x, Observer + t.n * RestPx) << t.n;
    EXPECT_EQ(d::PlaceTickText(0), "0");
    EXPECT_EQ(d::PlaceTickText(-2), "\u2212" "2 L_0");
    EXPECT_EQ(d::PlaceTickText(3), "3 L_0");
}

// A number along "now" never crosses a line: where the light lines start at the observer, his
// own tick has none; in the world with light arriving at once they lie along "now" and numbers
// stay under it.
TEST(PlaceScale, NumbersAlongNowKeepClearOfTheLines)
{
    model::ResetState();
    model::SetSpeed(80);
    model::PlaceAtStart();
    for (model::World w : {model::World::Relativistic, model::World::InstantLight}) {
        model::SetWorld(w);
        model::UpdateApparentPosition(model::RealFront);
        const d::Scene s = d::ComputeScene();
        const std::vector<d::Line> lines = d::PlotLines(s, true);
        int shown = 0;
        for (const core::PlaceTick &t : core::PlaceTicks()) {
            const d::PlaceLabel l = d::PlaceLabelBox(t.x, {34, 13}, lines, {});
            if (t.n == 0 && w == model::World::Relativistic)
                EXPECT_FALSE(l.shown);
            if (!l.shown)
                continue;
            ++shown;
            EXPECT_GT(l.box.top, d::NowY);
            // Its tick's number stands beside its tick, not a neighbour's.
            EXPECT_LT(std::min(std::abs(l.box.left - t.x), std::abs(l.box.right() - t.x)), 10);
        }
        EXPECT_GE(shown, 4) << int(w);
    }
    model::ResetState();
}

// The projector's shallow plot (large text pressed into fewer rows): in each case above and with
// a slow object far right, whose world strip fills the bottom right corner, at least three of
// the time axis's ticks are numbered, and neither a number nor the axis's name crosses a line
// (the name where the layout calls it clear; the far object's strip leaves it no such place, and
// it is said so, for a plate under it):
// the world lines x = x_now − β·ct, the light lines x = Observer ∓ ct and the observer's column,
// sampled, not by the layout's own test. The sizes are the large text's at 1920 × 1080 in the
// diagram's own rows (a number's ink 33 px high, the name 227 × 52 px; the plot pressed to
// 120 of its 209 rows, at k = 1.565).
TEST(TimeAxis, OnAProjectorThreeNumbersAndTheNameKeepClearOfTheLines)
{
    constexpr double k = 1080.0 / 690, pressed = 120.0 / 209;
    auto rows = [&](double screenPixels) { return screenPixels / k / pressed; };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({"receding_030_far", 30, 950, model::World::Relativistic});
    for (const Case &c : all) {
        SCOPED_TRACE(c.name);
        model::ResetState();
        model::SetSpeed(c.slider);
        model::SetWorld(c.world);
        model::UpdateApparentPosition(c.front);
        const double beta = c.slider / 100.0;
        const bool contracts = c.world != model::World::NoContraction;
        const bool delayed = c.world != model::World::InstantLight;
        auto measured = [&](double realX) {
            return contracts ? Observer + (realX - Observer) * std::sqrt(1 - beta * beta) : realX;
        };
        const double rearNow = measured(model::RealRear), frontNow = measured(model::RealFront);
        d::PlotTextSizes sizes;
        sizes.fitTimeNumbers = true;
        for (int n = 0; n <= d::LastTimeTick; ++n)
            sizes.timeNumbers.push_back({15, rows(33)});
        sizes.axisName = {227, rows(52)};
        const d::PlotTextPlaces places = d::PlaceTexts(d::ComputeScene(), sizes);
        auto clear = [&](const d::Box &b) {
            for (double y = b.top; y <= b.bottom(); y += 0.25) {
                const double ct = ctAt(y);
                std::vector<double> xs{Observer, Observer + 1, rearNow - beta * ct,
                                       frontNow - beta * ct};
                if (delayed)
                    xs.push_back(Observer - ct), xs.push_back(Observer + ct);
                for (double x : xs)
                    if (x > b.left && x < b.right())
                        return false;
            }
            return true;
        };
        int numbered = 0;
        for (const d::Box &b : places.timeNumbers) {
            if (b.width <= 0)
                continue;
            ++numbered;
            EXPECT_TRUE(clear(b)) << b.left << ", " << b.top;
        }
        EXPECT_GE(numbered, 3);
        EXPECT_EQ(places.axisNameClear, clear(places.axisName))
            << places.axisName.left << ", " << places.axisName.top;
        EXPECT_EQ(places.axisNameClear, std::string(c.name) != "receding_030_far");
        EXPECT_GT(places.axisName.top, d::NowY);
        EXPECT_LE(places.axisName.bottom(), d::PlotBottom);
    }
    model::ResetState();
}

} // namespace
