// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DiagramLayout.h"

#include "model/appearance.h"
#include "model/lightpaths.h"
#include "core/numbers.h"
#include "core/ViewGeometry.h"

#include <tuple>

#include <algorithm>
#include <cmath>

namespace core::diagram {

double YOfCtAgo(double ctAgo)
{
    return NowY + ctAgo / TimeScale;
}

namespace {

// A point measured at x now was at x − β · ct when it was ct ago.
Line worldLine(double measuredNow)
{
    return {{measuredNow, NowY}, {measuredNow - model::Beta * PlotCt, PlotBottom}};
}

Point event(const model::Emission &e)
{
    return {e.x, YOfCtAgo(e.ctAgo)};
}

bool onPlot(const Point &p)
{
    return p.x >= 0 && p.x <= Width && p.y <= PlotBottom;
}

} // namespace

Scene ComputeScene()
{
    Scene s;
    s.measuredRear = model::MeasuredX(model::RealRear);
    s.measuredFront = model::MeasuredX(model::RealFront);
    s.rearWorldLine = worldLine(s.measuredRear);
    s.frontWorldLine = worldLine(s.measuredFront);
    // Light reaching the observer now came along the line from either side at c; light that
    // arrives at once left now, so its lines lie along "now".
    if (model::WorldDelaysLight()) {
        s.lightLeft = {{model::ObserverX, NowY}, {model::ObserverX - PlotCt, PlotBottom}};
        s.lightRight = {{model::ObserverX, NowY}, {model::ObserverX + PlotCt, PlotBottom}};
    } else {
        s.lightLeft = {{model::ObserverX, NowY}, {0, NowY}};
        s.lightRight = {{model::ObserverX, NowY}, {Width, NowY}};
    }
    s.rearEvent = event(model::EmissionOf(model::RealRear));
    s.frontEvent = event(model::EmissionOf(model::RealFront));
    s.rearOnPlot = onPlot(s.rearEvent);
    s.frontOnPlot = onPlot(s.frontEvent);
    return s;
}

double YOfTimeTick(int n)
{
    return YOfCtAgo(n * double(TickCt));
}

// Liang–Barsky: the part of the segment within the box's slabs in x and in y is not empty.
bool Crosses(const Line &line, const Box &box)
{
    const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    double t0 = 0, t1 = 1;
    auto within = [&](double p, double q) { // p·t ≤ q
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    return within(-dx, line.from.x - box.left) && within(dx, box.right() - line.from.x)
           && within(-dy, line.from.y - box.top) && within(dy, box.bottom() - line.from.y);
}

std::vector<Line> PlotLines(const Scene &s, bool eventsShown)
{
    const double observer = model::ObserverX + 0.5; // the middle of its column
    std::vector<Line> lines{s.rearWorldLine, s.frontWorldLine, s.lightLeft, s.lightRight,
                            {{observer, 0}, {observer, double(PlotBottom)}}};
    if (eventsShown)
        for (const Point &e : {s.rearEvent, s.frontEvent}) {
            const int x = core::Round(e.x);
            if (x >= 0 && x < Width)
                lines.push_back({{x + 0.5, 0}, {x + 0.5, std::min(e.y, double(PlotBottom))}});
        }
    return lines;
}

namespace {

constexpr double Margin = 2;         // kept free around a text or an arrow
constexpr double AxisRight = Width - 11; // where the time axis's numbers end

Box grown(const Box &b, double by)
{
    return {b.left - by, b.top - by, b.width + 2 * by, b.height + 2 * by};
}

bool free(const Box &b, const std::vector<Line> &lines, const std::vector<Box> &taken)
{
    const Box kept = grown(b, Margin);
    return std::none_of(lines.begin(), lines.end(), [&](const Line &l) { return Crosses(l, kept); })
           && std::none_of(taken.begin(), taken.end(),
                           [&](const Box &t) { return t.intersects(kept); });
}

// The box around an arrow, its head included.
Box around(const Line &arrow)
{
    const double left = std::min(arrow.from.x, arrow.to.x) - ArrowHead;
    const double top = std::min(arrow.from.y, arrow.to.y) - ArrowHead;
    return {left, top, std::max(arrow.from.x, arrow.to.x) + ArrowHead - left,
            std::max(arrow.from.y, arrow.to.y) + ArrowHead - top};
}

// An arrow with its tip at `tip`, ArrowLength long, pointing at `event`.
Line arrowAt(Point tip, const Point &event)
{
    const double dx = event.x - tip.x, dy = event.y - tip.y;
    const double d = std::hypot(dx, dy);
    return {{tip.x - ArrowLength * dx / d, tip.y - ArrowLength * dy / d}, tip};
}

// The mark with the arrow's tip at `tip`: the words beside the arrow, away from the edge, their
// middle at the tip's height (Below: their bottom over the edge); stacked, over the arrow, from
// the edge on (where the room beside the edge is narrow).
EdgeMark markAt(Edge edge, Point tip, const Point &event, TextSize words, bool stacked)
{
    EdgeMark m;
    m.edge = edge;
    m.arrow = arrowAt(tip, event);
    const Box a = around(m.arrow);
    if (stacked) {
        const double left = edge == Edge::Right ? Width - 2 - words.width
                            : edge == Edge::Below ? a.left
                                                  : 2;
        m.words = {left, a.top - Margin - words.height, words.width, words.height};
        return m;
    }
    const double top = edge == Edge::Below ? a.top - Margin - words.height
                                           : tip.y - words.height / 2;
    const double left = edge == Edge::Right ? a.left - Margin - words.width : a.right() + Margin;
    m.words = {left, top, words.width, words.height};
    return m;
}

} // namespace

Box TimeLabelBox(int n, TextSize size)
{
    const double y = YOfTimeTick(n);
    const bool under = y + 2 + size.height <= PlotBottom;
    return {AxisRight - size.width, under ? y + 2 : y - 2 - size.height, size.width, size.height};
}

Box TimeAxisNameBox(TextSize size, double numbersWidth)
{
    const double right = AxisRight - numbersWidth - 3 * Margin;
    return {right - size.width, PlotBottom - Margin - size.height, size.width, size.height};
}

Edge EdgeBeyond(const Point &event)
{
    if (event.x < 0)
        return Edge::Left;
    if (event.x > Width)
        return Edge::Right;
    return event.y > PlotBottom ? Edge::Below : Edge::None;
}

namespace {

// Along the edge from the place nearest to the event, the first place for the words of that
// size where they and the arrow cross no line and no taken box.
bool findPlace(Edge edge, const Point &event, TextSize words, bool stacked,
               const std::vector<Line> &lines, const std::vector<Box> &taken, EdgeMark &found)
{
    std::vector<Point> tips;
    if (edge == Edge::Below) {
        const double x0 = std::clamp(event.x, ArrowHead + 1, Width - ArrowHead - 1);
        for (double dx = 0; dx < Width; ++dx)
            for (double x : {x0 - dx, x0 + dx})
                if (x >= ArrowHead + 1 && x <= Width - ArrowHead - 1)
                    tips.push_back({x, PlotBottom - 1.0});
    } else {
        // Up a side edge from the event's height (the bottom where it lies below), then down.
        const double x = edge == Edge::Left ? 1 : Width - 1;
        const double low = PlotBottom - Margin - std::max(words.height, 2 * ArrowHead) / 2;
        const double y0 = std::clamp(event.y, NowY + 1.0 + words.height, low);
        for (double y = y0; y > NowY + Margin + words.height / 2; --y)
            tips.push_back({x, y});
        for (double y = y0 + 1; y <= low; ++y)
            tips.push_back({x, y});
    }
    // Stacked words may stand away from the edge, past a guide near it (at v/c 0,9 at the start
    // the front end's stands at x = 80).
    const double maxShift = stacked && edge != Edge::Below ? 120 : 0;
    // The arrow clear of the lines where it can be; else over a line (only words must not).
    const std::vector<Line> none;
    for (const std::vector<Line> *arrowKeepsClearOf : {&lines, &none})
        for (const Point &tip : tips)
            for (double shift = 0; shift <= maxShift; shift += 4) {
                EdgeMark m = markAt(edge, tip, event, words, stacked);
                m.words.left += edge == Edge::Right ? -shift : shift;
                if (m.words.top > NowY && m.words.bottom() < PlotBottom && m.words.left >= 0
                    && m.words.right() <= Width && free(m.words, lines, taken)
                    && free(around(m.arrow), *arrowKeepsClearOf, taken)) {
                    found = m;
                    return true;
                }
            }
    found = markAt(edge, tips.empty() ? Point{1, PlotBottom - 10.0} : tips.front(), event, words,
                   stacked);
    return false;
}

} // namespace

EdgeMark MarkBeyondEdge(const Point &event, TextSize words, const std::vector<Line> &lines,
                        const std::vector<Box> &taken, TextSize twoLines)
{
    const Edge edge = EdgeBeyond(event);
    if (edge == Edge::None)
        return {};
    // Beside the arrow on one line, then on two; over the arrow on two lines, then on one.
    EdgeMark m;
    if (findPlace(edge, event, words, false, lines, taken, m))
        return m;
    EdgeMark other;
    if (twoLines.width > 0) {
        for (bool stacked : {false, true})
            if (findPlace(edge, event, twoLines, stacked, lines, taken, other)) {
                other.twoLines = true;
                return other;
            }
    }
    if (findPlace(edge, event, words, true, lines, taken, other))
        return other;
    // No place clear of the lines: the words cross them, but not another text. Nearest to the
    // event on one line, then on two, stacked or not.
    const std::vector<Line> none;
    bool found = findPlace(edge, event, words, false, none, taken, other);
    if (!found && twoLines.width > 0)
        for (bool stacked : {false, true})
            if (findPlace(edge, event, twoLines, stacked, none, taken, other)) {
                other.twoLines = found = true;
                break;
            }
    if (found)
        m = other;
    m.clear = false;
    return m;
}

PlaceLabel PlaceLabelBox(int tickX, TextSize size, const std::vector<Line> &lines,
                         const std::vector<Box> &taken)
{
    const double top = NowY + Margin + 1; // clear of "now", where light that arrives at once runs
    for (const double left : {tickX + 1 + 2 * Margin, tickX - 2 * Margin - size.width}) {
        const Box b{left, top, size.width, size.height};
        if (b.left >= 0 && b.right() <= Width && free(b, lines, taken))
            return {true, b};
    }
    return {false, {}};
}

PlotTextPlaces PlaceTexts(const Scene &s, const PlotTextSizes &sizes)
{
    PlotTextPlaces places;
    std::vector<Box> taken;
    // The events' dots first: a text over a dot would hide where the light left.
    if (sizes.eventsShown)
        for (const auto &[event, shown] : {std::pair{s.rearEvent, s.rearOnPlot},
                                           std::pair{s.frontEvent, s.frontOnPlot}})
            if (shown)
                taken.push_back({event.x - sizes.eventDot.width / 2,
                                 event.y - sizes.eventDot.height / 2, sizes.eventDot.width,
                                 sizes.eventDot.height});
    double numbersWidth = 0;
    const std::vector<Line> lines = PlotLines(s, sizes.eventsShown);
    for (std::size_t n = 0; n < sizes.timeNumbers.size(); ++n) {
        const TextSize size = sizes.timeNumbers[n];
        Box b = TimeLabelBox(int(n), size);
        if (sizes.fitTimeNumbers) {
            const Box centred{b.left, YOfTimeTick(int(n)) - size.height / 2, size.width,
                              size.height};
            const bool fits = centred.top >= NowY && centred.bottom() <= PlotBottom
                              && free(centred, lines, taken);
            b = fits ? centred : Box{};
        }
        places.timeNumbers.push_back(b);
        if (b.width <= 0)
            continue;
        taken.push_back(b);
        numbersWidth = std::max(numbersWidth, size.width);
    }
    places.axisName = TimeAxisNameBox(sizes.axisName, numbersWidth);
    // On a projector's shallow plot the world strip may reach the bottom right corner (a slow
    // object far right): the name goes up, beside the numbers, to the first place clear of the
    // lines, and stays in the corner where there is none (not clear: it stands on a plate).
    if (sizes.fitTimeNumbers) {
        places.axisNameClear = false;
        for (Box b = places.axisName; b.top > NowY + Margin; b.top -= 1)
            if (free(b, lines, taken)) {
                places.axisName = b;
                places.axisNameClear = true;
                break;
            }
    }
    taken.push_back(places.axisName);
    if (sizes.eventsShown)
        for (auto [event, size, broken, mark] :
             {std::tuple{s.rearEvent, sizes.rearMark, sizes.rearMarkTwoLines, &places.rearMark},
              std::tuple{s.frontEvent, sizes.frontMark, sizes.frontMarkTwoLines,
                         &places.frontMark}}) {
            *mark = MarkBeyondEdge(event, size, lines, taken, broken);
            if (mark->edge != Edge::None) {
                taken.push_back(mark->words);
                taken.push_back(around(mark->arrow));
            }
        }
    const std::vector<PlaceTick> ticks = PlaceTicks();
    for (std::size_t i = 0; i < ticks.size() && i < sizes.placeNumbers.size(); ++i) {
        places.placeNumbers.push_back(PlaceLabelBox(ticks[i].x, sizes.placeNumbers[i], lines, taken));
        if (places.placeNumbers.back().shown)
            taken.push_back(places.placeNumbers.back().box);
    }
    return places;
}

} // namespace core::diagram
