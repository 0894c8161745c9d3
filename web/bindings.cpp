// SPDX-License-Identifier: GPL-3.0-or-later
// The core as the web page sees it: every number, text and place the page shows comes from here,
// computed by the same code as in the desktop program (model/, run/Schedule, the rows' and the
// diagram's geometry, the number texts). The page only draws and wires controls.
//
// Built by emscripten into one ES module (CMakeLists.txt, QUORVANZ_WEB); embind gives the page
// plain functions, objects for the structures, and the run's pacing as a class.
#include "model/appearance.h"
#include "model/lightpaths.h"
#include "model/moments.h"
#include "model/readouts.h"
#include "core/numbers.h"
#include "run/Schedule.h"
#include "core/CommandLine.h"
#include "core/DiagramLayout.h"
#include "core/DiagramNumbers.h"
#include "core/InfoPage.h"
#include "core/ProjectorLayout.h"
#include "core/ViewGeometry.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

namespace d = core::diagram;

// The page's own words, where the browser differs from the desktop: a picture is a download,
// not a file in the pictures folder; full screen, large text, the worksheet, the model and the
// folded control panel of large text have controls of their own, whose captions start with a capital as the others do. The page looks
// them up by context and German text (web/src/i18n.ts); lupdate finds them here and keeps them
// in translations/quorvanz_en.ts with the desktop's.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
[[maybe_unused]] constexpr const char *PageWords[] = {
    QT_TRANSLATE_NOOP("WebPage", "Arbeitsblatt"),
    QT_TRANSLATE_NOOP("WebPage", "Modell"),
    QT_TRANSLATE_NOOP("WebPage", "Bedienfeld"),
    QT_TRANSLATE_NOOP("WebPage", "Zeigt oder verbirgt das Bedienfeld, das die große Schrift "
                                 "zusammenlegt; die Tasten wirken immer"),
    QT_TRANSLATE_NOOP("WebPage", "Vollbild ein und aus"),
    QT_TRANSLATE_NOOP("WebPage", "Große Schrift für den Beamer ein und aus"),
    QT_TRANSLATE_NOOP("WebPage", "Bild der Darstellung herunterladen (PNG)"),
    QT_TRANSLATE_NOOP("WebPage", "Lädt die Darstellung als PNG-Bild herunter. Strg+S; Strg+C "
                                 "kopiert sie; Strg+Umschalt+S lädt ein Bild für ein Arbeitsblatt "
                                 "herunter"),
};

constexpr model::World Worlds[] = {model::World::Relativistic, model::World::NoContraction,
                                   model::World::InstantLight};

// The page's clock: milliseconds of performance.now() or of a frame's timestamp.
run::Clock::time_point at(double ms)
{
    return run::Clock::time_point(std::chrono::duration_cast<run::Clock::duration>(
        std::chrono::duration<double, std::milli>(ms)));
}

double toMs(run::Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The state as the desktop program has it after start-up: speed from the slider, the object at
// the start.
void start(int speedSlider)
{
    model::ResetState();
    model::SetSpeed(speedSlider);
    model::PlaceAtStart();
}

void setSpeed(int speedSlider)
{
    model::SetSpeed(speedSlider);
}

void placeAtStart()
{
    model::PlaceAtStart();
}

void setWorld(int index)
{
    model::SetWorld(Worlds[std::clamp(index, 0, 2)]);
}

int world()
{
    return int(std::find(std::begin(Worlds), std::end(Worlds), model::ShownWorld)
               - std::begin(Worlds));
}

void placeFront(double front)
{
    model::UpdateApparentPosition(front);
}

double frontOfSliderPosition(int position)
{
    return model::FrontOfSliderPosition(position);
}

int sliderPositionOfFront(double front)
{
    return core::Round(front * model::PositionStepsPerPixel);
}

int viewCase()
{
    return int(model::ClassifyViewCase());
}

model::ReadoutTextSet readoutTexts()
{
    return model::ReadoutTexts();
}

// The fixed texts and the speed's: the rest length's read-out, as the desktop's layout table
// writes it into its field (ui/FormLayout.cpp, Edit6), and v/c.
std::string restLengthText()
{
    return model::RestLengthText;
}

std::string betaText()
{
    return model::FormatBeta(model::Beta);
}

// The position slider's place for screen readers: the front end's x in the general form.
std::string frontTextOfSliderPosition(int position)
{
    return core::FormatGeneral(model::FrontOfSliderPosition(position));
}

core::ViewGeometry viewGeometry(bool asSeen)
{
    return core::ComputeViewGeometry(asSeen ? core::SeenPlace::AsSeen : core::SeenPlace::Pinned);
}

// The diagram's scene, flat, for the page's drawing.
struct DiagramScene {
    double measuredRear, measuredFront;
    double rearFromX, rearFromY, rearToX, rearToY;     // world line of the rear end
    double frontFromX, frontFromY, frontToX, frontToY; // world line of the front end
    double lightLeftToX, lightLeftToY, lightRightToX, lightRightToY; // from (ObserverX, NowY)
    double rearEventX, rearEventY, frontEventX, frontEventY;
    bool rearOnPlot, frontOnPlot;
};

DiagramScene diagramScene()
{
    const d::Scene s = d::ComputeScene();
    return {s.measuredRear,
            s.measuredFront,
            s.rearWorldLine.from.x,
            s.rearWorldLine.from.y,
            s.rearWorldLine.to.x,
            s.rearWorldLine.to.y,
            s.frontWorldLine.from.x,
            s.frontWorldLine.from.y,
            s.frontWorldLine.to.x,
            s.frontWorldLine.to.y,
            s.lightLeft.to.x,
            s.lightLeft.to.y,
            s.lightRight.to.x,
            s.lightRight.to.y,
            s.rearEvent.x,
            s.rearEvent.y,
            s.frontEvent.x,
            s.frontEvent.y,
            s.rearOnPlot,
            s.frontOnPlot};
}

// The diagram's read-outs, in the desktop's number forms (ui/Diagram.cpp): γ, the Doppler factors
// of the approaching and the receding part and which of them applies now, the image's speeds.
struct DiagramTexts {
    std::string gamma;                      // γ of the relativistic world (shown where it contracts)
    bool hasDoppler;                        // false without light travel time: no factor at all
    std::string dopplerApproaching, dopplerReceding;
    bool approachingShown, recedingShown;   // which parts there are now
    std::string speedApproaching, speedReceding;
    // The emission events for screen readers: how long ago (ct) and where, in px.
    std::string rearCtAgo, rearX, frontCtAgo, frontX;
    std::string measured; // the length measured now, in % of the rest length
    bool contracted;      // measured is L_K (else the world has no contraction: L_0)
};

DiagramTexts diagramTexts()
{
    const d::Scene s = d::ComputeScene();
    const model::Emission rear = model::EmissionOf(model::RealRear);
    const model::Emission front = model::EmissionOf(model::RealFront);
    return {d::GammaNumber(model::Gamma()),
            model::HasDopplerFactors(),
            d::FactorNumber(model::DopplerApproaching()),
            d::FactorNumber(model::DopplerReceding()),
            model::ApproachingPartShown(),
            model::RecedingPartShown(),
            d::FactorNumber(model::ApparentSpeedApproaching()),
            d::FactorNumber(model::ApparentSpeedReceding()),
            d::ReadableLength(rear.ctAgo),
            d::ReadableLength(rear.x),
            d::ReadableLength(front.ctAgo),
            d::ReadableLength(front.x),
            model::FormatPercent((s.measuredFront - s.measuredRear) / model::PixelsPerPercent),
            model::WorldContracts()};
}

// The scales: the places every L_0 from the observer with their numbers ("−2 L_0"), shared by
// the rows and the diagram, and a time tick's number.
emscripten::val placeTicks()
{
    emscripten::val ticks = emscripten::val::array();
    for (const core::PlaceTick &t : core::PlaceTicks()) {
        emscripten::val tick = emscripten::val::object();
        tick.set("x", t.x);
        tick.set("n", t.n);
        tick.set("text", d::PlaceTickText(t.n));
        ticks.call<void>("push", tick);
    }
    return ticks;
}

emscripten::val box(const d::Box &b)
{
    emscripten::val o = emscripten::val::object();
    o.set("left", b.left);
    o.set("top", b.top);
    o.set("width", b.width);
    o.set("height", b.height);
    return o;
}

emscripten::val mark(const d::EdgeMark &m)
{
    emscripten::val o = emscripten::val::object();
    o.set("shown", m.edge != d::Edge::None);
    o.set("tailX", m.arrow.from.x);
    o.set("tailY", m.arrow.from.y);
    o.set("tipX", m.arrow.to.x);
    o.set("tipY", m.arrow.to.y);
    o.set("words", box(m.words));
    o.set("twoLines", m.twoLines);
    o.set("clear", m.clear); // false: the words cross a line (the page puts them on a plate)
    return o;
}

// The edge marks' words for the current state ("vor 6,0" is the page's tr() of the desktop's
// text with this number): how long ago the light left each end, in L_0/c.
emscripten::val agoTexts()
{
    emscripten::val o = emscripten::val::object();
    o.set("rear", d::TimeInLightTimes(model::EmissionOf(model::RealRear).ctAgo));
    o.set("front", d::TimeInLightTimes(model::EmissionOf(model::RealFront).ctAgo));
    return o;
}

// Where the diagram's texts go for the current state (core::diagram::PlaceTexts), from their sizes
// in design px as the page measured them: `sizes` holds timeNumbers and placeNumbers (arrays of
// {width, height}) and axisName, rearMark, frontMark and the marks' words broken after the end's
// name, rearMarkTwoLines, frontMarkTwoLines ({width, height}), eventsShown and fitTimeNumbers.
emscripten::val plotTexts(emscripten::val sizes)
{
    auto size = [](emscripten::val v) {
        return d::TextSize{v["width"].as<double>(), v["height"].as<double>()};
    };
    auto sizeList = [&](emscripten::val list) {
        std::vector<d::TextSize> out;
        const int n = list["length"].as<int>();
        for (int i = 0; i < n; ++i)
            out.push_back(size(list[i]));
        return out;
    };
    d::PlotTextSizes in;
    in.timeNumbers = sizeList(sizes["timeNumbers"]);
    in.placeNumbers = sizeList(sizes["placeNumbers"]);
    in.axisName = size(sizes["axisName"]);
    in.rearMark = size(sizes["rearMark"]);
    in.frontMark = size(sizes["frontMark"]);
    in.rearMarkTwoLines = size(sizes["rearMarkTwoLines"]);
    in.frontMarkTwoLines = size(sizes["frontMarkTwoLines"]);
    in.eventsShown = sizes["eventsShown"].as<bool>();
    in.fitTimeNumbers = sizes["fitTimeNumbers"].as<bool>();
    const d::PlotTextPlaces p = d::PlaceTexts(d::ComputeScene(), in);
    emscripten::val out = emscripten::val::object();
    emscripten::val times = emscripten::val::array();
    for (const d::Box &b : p.timeNumbers)
        times.call<void>("push", box(b));
    out.set("timeNumbers", times);
    out.set("axisName", box(p.axisName));
    // Whether the axis's name crosses a line of the plot (the page then puts it on a plate).
    const std::vector<d::Line> lines = d::PlotLines(d::ComputeScene(), in.eventsShown);
    out.set("axisNameClear", std::none_of(lines.begin(), lines.end(), [&](const d::Line &l) {
                return d::Crosses(l, p.axisName);
            }));
    out.set("rearMark", mark(p.rearMark));
    out.set("frontMark", mark(p.frontMark));
    emscripten::val places = emscripten::val::array();
    for (const d::PlaceLabel &l : p.placeNumbers) {
        emscripten::val o = box(l.box);
        o.set("shown", l.shown);
        places.call<void>("push", o);
    }
    out.set("placeNumbers", places);
    return out;
}

// ---- The page's texts in the rows and the diagram, at any size ------------------------------
// The page draws its canvas texts at the size of its own text (large text: capitals of 28 px and
// more), in design pixels of the panels: the smaller the canvas, the larger the text there. These
// say where each text goes for its size, so that none crosses a line, a picture or another text.

// The diagram on the page: over "now" a row for the seen length and one for the object as
// measured now, each as high as a line of its text (core::projector::LineHeight), with "jetzt" and
// both labels in them (the projector's diagram panel, ProjectorLayout.h, without its rows of
// controls, which the page has as HTML beside it); under them the plot of the diagram's own depth
// and scale, so that light lines keep their slope: a point ct ago lies ct / TimeScale under "now".
struct DiagramPanel {
    int lineHeight;
    int seenRowTop, measuredRowTop; // each lineHeight high
    int nowY, plotBottom, height;
    double shift; // y on the page = y of the diagram's own layout + shift
};

DiagramPanel diagramPanel(int fontPixels)
{
    const int h = core::projector::LineHeight(std::max(1, fontPixels));
    constexpr int Spacing = 3; // between the rows, and the rows and "now"
    const int nowY = 2 * h + Spacing;
    const int plotBottom = nowY + d::PlotDepth;
    return {h, 0, h, nowY, plotBottom, plotBottom + Spacing, double(nowY - d::NowY)};
}

// Where the diagram's row texts go, from their widths in design px: "jetzt" in the measured
// object's row at the left where it is free, the seen length's label beside the seen segment, the
// measured length's beside the measured bar (core::projector::LabelLeft), each within the panel
// and off the segments and the texts placed before it. A label with no free place in its own row
// takes the other row where that has one; with none in either, it stands in its own row nearest
// to its segment, and `clear` is false (the page puts it on a plate). The page draws no line
// through these rows but the segments (the observer's and the guides' lines run in the rows above
// and in the plot). Returns for each its left edge and row (0 the seen row, 1 the measured row);
// no seen label while the answer is hidden.
emscripten::val diagramRowTexts(double nowWidth, double seenWidth, double measuredWidth,
                                bool answerHidden)
{
    namespace pr = core::projector;
    constexpr int Gap = 8, Edge = 4;
    const d::Scene s = d::ComputeScene();
    const int rear = core::Round(s.rearEvent.x), front = core::Round(s.frontEvent.x);
    const pr::Interval seen{std::clamp(rear, 0, d::Width), std::clamp(front + 1, 0, d::Width)};
    const pr::Interval bar{core::Round(s.measuredRear), core::Round(s.measuredFront)};
    std::vector<pr::Interval> rows[2] = {{}, {bar}};
    if (!answerHidden && seen.right > seen.left)
        rows[0].push_back(seen);
    auto free = [&](int row, int left, int width, int gap) {
        if (left < Edge || left + width > d::Width - Edge)
            return false;
        return std::none_of(rows[row].begin(), rows[row].end(), [&](const pr::Interval &o) {
            return left - gap < o.right && o.left < left + width + gap;
        });
    };
    emscripten::val o = emscripten::val::object();
    // A label beside `segment` in `row`, else in the other row, else over its row's lines.
    auto place = [&](const char *name, double w, int row, pr::Interval segment, int gap) {
        const int width = int(std::ceil(w));
        int at = row, left = 0;
        bool clear = false;
        for (int r : {row, 1 - row}) {
            left = pr::LabelLeft(width, segment, rows[r].data(), int(rows[r].size()), Edge,
                                 d::Width - Edge, gap);
            if ((clear = free(r, left, width, gap))) {
                at = r;
                break;
            }
        }
        if (!clear)
            left = std::clamp(pr::LabelLeft(width, segment, rows[row].data(),
                                            int(rows[row].size()), Edge, d::Width - Edge, gap),
                              Edge, std::max(Edge, d::Width - Edge - width));
        rows[at].push_back({left, left + width});
        emscripten::val label = emscripten::val::object();
        label.set("left", left);
        label.set("row", at);
        label.set("clear", clear);
        o.set(name, label);
    };
    place("now", nowWidth, 1, {0, 0}, Edge);
    if (!answerHidden)
        place("seen", seenWidth, 0, seen, Gap);
    place("measured", measuredWidth, 1, bar, Gap);
    return o;
}

// The rows' scale at the panel's foot: a strip under the rows (from `top`, as high as a line of
// its text), a tick every L_0 at its top edge and each number right of its tick; a number that
// would reach past the panel's edge or into the number before it stands left of its tick, and is
// left out where neither place is free. `widths` are the numbers' widths in design px, one per
// PlaceTicks() entry. Returns each number's left edge, NaN where it is left out.
emscripten::val rowScaleTexts(emscripten::val widths)
{
    const std::vector<core::PlaceTick> ticks = core::PlaceTicks();
    constexpr double Gap = 4; // between a tick and its number, and two numbers
    emscripten::val lefts = emscripten::val::array();
    double taken = -1e9; // the right edge of the last number placed
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double w = i < std::size_t(widths["length"].as<int>()) ? widths[i].as<double>() : 0;
        const double right = ticks[i].x + 1 + Gap, left = ticks[i].x - Gap - w;
        auto free = [&](double at) { return at >= 0 && at + w <= core::PanelWidth && at >= taken + Gap; };
        const double at = free(right) ? right : free(left) ? left : NAN;
        if (!std::isnan(at))
            taken = at + w;
        lefts.call<void>("push", at);
    }
    return lefts;
}

// The rows' read-outs in large text, as the desktop's projector mode has them
// (core::projector::Arrange): over the upper row the rest length with its name and, left, v/c;
// the row label with the read-outs left and right of the observer line; under the seen row its
// label with the read-outs beside the observer line, and the seen length with its name. `widths`
// holds the texts' widths in design px at `fontPixels`: realLength, realLeft, realRight, seenLeft,
// seenRight, seenLength, caption, rowLabelReal, restLengthName, seenLengthName.
emscripten::val projectorRows(int fontPixels, emscripten::val widths)
{
    namespace pr = core::projector;
    auto w = [&](const char *name) { return int(std::ceil(widths[name].as<double>())); };
    pr::TextWidths in;
    in.realLength = w("realLength");
    in.realLeft = w("realLeft");
    in.realRight = w("realRight");
    in.seenLeft = w("seenLeft");
    in.seenRight = w("seenRight");
    in.seenLength = w("seenLength");
    in.caption = w("caption");
    in.rowLabelReal = w("rowLabelReal");
    in.restLengthName = w("restLengthName");
    in.seenLengthName = w("seenLengthName");
    const pr::Layout l = pr::Arrange(fontPixels, in);
    emscripten::val o = emscripten::val::object();
    auto set = [&](const char *name, const pr::Box &b) {
        o.set(name, box({double(b.left), double(b.top), double(b.width), double(b.height)}));
    };
    set("realLength", l.realLength);
    set("realLeft", l.realLeft);
    set("realRight", l.realRight);
    set("seenLeft", l.seenLeft);
    set("seenRight", l.seenRight);
    set("seenLength", l.seenLength);
    set("caption", l.caption);
    set("rowLabelReal", l.rowLabelReal);
    set("rowLabelSeen", l.rowLabelSeen);
    set("restLengthName", l.restLengthName);
    set("seenLengthName", l.seenLengthName);
    o.set("margin", std::max(2, fontPixels / 6));
    return o;
}

double momentFront(int index)
{
    return model::MomentFront(model::Moments[std::clamp(index, 0, 2)]);
}

// A run's length at pace P as the desktop writes it beside the pace slider ("3,2", "0,45").
std::string runLengthText(int pace)
{
    return run::RunLengthNumber(pace);
}

double runDurationMs(int pace)
{
    return toMs(run::RunDuration(pace));
}

// A run driven by the page's frames through the desktop's pacing rule (run/Schedule.h): the
// first step at once, each further step when its nominal time has come, the time paused left
// out. A frame asks for every step that is due by its timestamp and then draws once; the page
// never waits.
class RunPacing {
public:
    explicit RunPacing(double startMs) : schedule_(at(startMs)), counter_(model::RealFront)
    {
        step();
    }

    // Takes every step due by nowMs at pace P; returns whether the run goes on. The pace is read
    // at every step, so a change of the pace slider applies at once.
    bool advanceTo(int pace, double nowMs)
    {
        while (!ended_) {
            if (!scheduled_) {
                due_ = toMs(schedule_.completeStep(pace, at(nowMs)).time_since_epoch());
                scheduled_ = true;
            }
            if (nowMs < due_)
                break;
            step();
        }
        return !ended_;
    }

    // A pause from beginMs to endMs moves every later step back by its length.
    void paused(double beginMs, double endMs)
    {
        schedule_.paused(at(beginMs), at(endMs));
        if (scheduled_)
            due_ += std::max(0.0, endMs - beginMs);
    }

    bool ended() const { return ended_; }
    int steps() const { return steps_; }

private:
    // One step of the desktop's loop: the model to the counter, the counter one step on.
    void step()
    {
        model::UpdateApparentPosition(counter_);
        counter_ = run::Advance(counter_);
        ++steps_;
        scheduled_ = false;
        ended_ = run::ReachedEnd(model::RealFront);
    }

    run::Schedule schedule_;
    double counter_;
    double due_ = 0;        // when the next step is due, once scheduled
    bool scheduled_ = false;
    int steps_ = 0;
    bool ended_ = false;
};

struct InfoBlock {
    int kind; // 0 heading, 1 paragraph, 2 formula
    std::string text;
    int formula;
};

std::vector<InfoBlock> infoColumn(bool right)
{
    std::vector<InfoBlock> blocks;
    for (const core::info::Block &b : right ? core::info::RightColumn() : core::info::LeftColumn())
        blocks.push_back({int(b.kind), b.text, int(b.formula)});
    return blocks;
}

// The key help's rows: the desktop's key table (core::KeyTable) in the page's language (translate:
// the page's tr for the context "CommandLine"). Leaves out the keys that only a desktop window
// has, ending the program and its zoom, each with the lines that go on from it.
struct KeyRow {
    std::string key, act;
    std::string sourceKey; // the key as the German source names it ("F11", "B"; "" going on)
};

std::vector<KeyRow> keyTable(emscripten::val translate)
{
    std::vector<KeyRow> rows;
    for (const core::KeyRow &row : core::KeyTable([&translate](const char *source) {
             return translate(std::string(source)).as<std::string>();
         })) {
        if (row.action == core::KeyAction::Quit || row.action == core::KeyAction::Zoom)
            continue;
        rows.push_back({row.key, row.act, row.key.empty() ? std::string() : row.sourceKey});
    }
    return rows;
}

std::string infoTitle()
{
    return core::info::Title();
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvanz_core)
{
    using namespace emscripten;

    value_object<model::ReadoutTextSet>("ReadoutTextSet")
        .field("apparentLength", &model::ReadoutTextSet::apparentLength)
        .field("realLeft", &model::ReadoutTextSet::realLeft)
        .field("realRight", &model::ReadoutTextSet::realRight)
        .field("apparentLeft", &model::ReadoutTextSet::apparentLeft)
        .field("apparentRight", &model::ReadoutTextSet::apparentRight)
        .field("lorentz", &model::ReadoutTextSet::lorentz);
    value_object<core::ViewGeometry>("ViewGeometry")
        .field("realLeft", &core::ViewGeometry::realLeft)
        .field("realWidth", &core::ViewGeometry::realWidth)
        .field("split", &core::ViewGeometry::split)
        .field("apparentLeft", &core::ViewGeometry::apparentLeft)
        .field("apparentWidth", &core::ViewGeometry::apparentWidth)
        .field("cut", &core::ViewGeometry::cut)
        .field("leftWidth", &core::ViewGeometry::leftWidth)
        .field("rightWidth", &core::ViewGeometry::rightWidth)
        .field("seenRear", &core::ViewGeometry::seenRear)
        .field("seenFront", &core::ViewGeometry::seenFront);
    value_object<DiagramScene>("DiagramScene")
        .field("measuredRear", &DiagramScene::measuredRear)
        .field("measuredFront", &DiagramScene::measuredFront)
        .field("rearFromX", &DiagramScene::rearFromX)
        .field("rearFromY", &DiagramScene::rearFromY)
        .field("rearToX", &DiagramScene::rearToX)
        .field("rearToY", &DiagramScene::rearToY)
        .field("frontFromX", &DiagramScene::frontFromX)
        .field("frontFromY", &DiagramScene::frontFromY)
        .field("frontToX", &DiagramScene::frontToX)
        .field("frontToY", &DiagramScene::frontToY)
        .field("lightLeftToX", &DiagramScene::lightLeftToX)
        .field("lightLeftToY", &DiagramScene::lightLeftToY)
        .field("lightRightToX", &DiagramScene::lightRightToX)
        .field("lightRightToY", &DiagramScene::lightRightToY)
        .field("rearEventX", &DiagramScene::rearEventX)
        .field("rearEventY", &DiagramScene::rearEventY)
        .field("frontEventX", &DiagramScene::frontEventX)
        .field("frontEventY", &DiagramScene::frontEventY)
        .field("rearOnPlot", &DiagramScene::rearOnPlot)
        .field("frontOnPlot", &DiagramScene::frontOnPlot);
    value_object<DiagramTexts>("DiagramTexts")
        .field("gamma", &DiagramTexts::gamma)
        .field("hasDoppler", &DiagramTexts::hasDoppler)
        .field("dopplerApproaching", &DiagramTexts::dopplerApproaching)
        .field("dopplerReceding", &DiagramTexts::dopplerReceding)
        .field("approachingShown", &DiagramTexts::approachingShown)
        .field("recedingShown", &DiagramTexts::recedingShown)
        .field("speedApproaching", &DiagramTexts::speedApproaching)
        .field("speedReceding", &DiagramTexts::speedReceding)
        .field("rearCtAgo", &DiagramTexts::rearCtAgo)
        .field("rearX", &DiagramTexts::rearX)
        .field("frontCtAgo", &DiagramTexts::frontCtAgo)
        .field("frontX", &DiagramTexts::frontX)
        .field("measured", &DiagramTexts::measured)
        .field("contracted", &DiagramTexts::contracted);
    value_object<DiagramPanel>("DiagramPanel")
        .field("lineHeight", &DiagramPanel::lineHeight)
        .field("seenRowTop", &DiagramPanel::seenRowTop)
        .field("measuredRowTop", &DiagramPanel::measuredRowTop)
        .field("nowY", &DiagramPanel::nowY)
        .field("plotBottom", &DiagramPanel::plotBottom)
        .field("height", &DiagramPanel::height)
        .field("shift", &DiagramPanel::shift);
    value_object<InfoBlock>("InfoBlock")
        .field("kind", &InfoBlock::kind)
        .field("text", &InfoBlock::text)
        .field("formula", &InfoBlock::formula);
    register_vector<InfoBlock>("InfoBlocks");
    value_object<KeyRow>("KeyRow")
        .field("key", &KeyRow::key)
        .field("act", &KeyRow::act)
        .field("sourceKey", &KeyRow::sourceKey);
    register_vector<KeyRow>("KeyRows");

    function("setDecimalSeparator", +[](std::string s) { core::SetDecimalSeparator(s); });
    function("start", &start);
    function("setSpeed", &setSpeed);
    function("placeAtStart", &placeAtStart);
    function("setWorld", &setWorld);
    function("world", &world);
    function("placeFront", &placeFront);
    function("realFront", +[] { return model::RealFront; });
    function("frontOfSliderPosition", &frontOfSliderPosition);
    function("sliderPositionOfFront", &sliderPositionOfFront);
    function("viewCase", &viewCase);
    function("readoutTexts", &readoutTexts);
    function("restLengthText", &restLengthText);
    function("betaText", &betaText);
    function("frontTextOfSliderPosition", &frontTextOfSliderPosition);
    function("viewGeometry", &viewGeometry);
    function("diagramScene", &diagramScene);
    function("diagramTexts", &diagramTexts);
    function("yOfCtAgo", &d::YOfCtAgo);
    function("momentFront", &momentFront);
    function("placeTicks", &placeTicks);
    function("timeTickText", +[](int n) { return d::TimeTickText(n); });
    function("yOfTimeTick", &d::YOfTimeTick);
    function("agoTexts", &agoTexts);
    function("plotTexts", &plotTexts);
    function("diagramPanel", &diagramPanel);
    function("diagramRowTexts", &diagramRowTexts);
    function("rowScaleTexts", &rowScaleTexts);
    function("projectorRows", &projectorRows);
    function("lineHeight", &core::projector::LineHeight);
    function("runLengthText", &runLengthText);
    function("runDurationMs", &runDurationMs);
    function("infoTitle", &infoTitle);
    function("helpText", +[] { return core::HelpText(); });
    function("keyTable", &keyTable);
    function("infoColumn", &infoColumn);
    function("infoApproachingLabel", +[] { return std::string(core::info::ApproachingLabel()); });
    function("infoRecedingLabel", +[] { return std::string(core::info::RecedingLabel()); });
    class_<RunPacing>("RunPacing")
        .constructor<double>()
        .function("advanceTo", &RunPacing::advanceTo)
        .function("paused", &RunPacing::paused)
        .function("ended", &RunPacing::ended)
        .function("steps", &RunPacing::steps);

    // The fixed places of the rows and the diagram, in design pixels.
    constant("restLength", model::RestLength);
    constant("observerX", model::ObserverX);
    constant("startFront", model::StartFront);
    constant("endFront", model::EndFront);
    constant("viewTop", core::ViewTop);
    constant("apparentTop", core::ApparentTop);
    constant("pictureHeight", core::PictureHeight);
    constant("diagramWidth", d::Width);
    constant("diagramHeight", d::Height);
    constant("diagramNowY", d::NowY);
    constant("diagramSeenRowY", d::SeenRowY);
    constant("diagramMeasuredTop", d::MeasuredTop);
    constant("diagramMeasuredHeight", d::MeasuredHeight);
    constant("diagramPlotBottom", d::PlotBottom);
    constant("diagramPlotCt", d::PlotCt);
    constant("diagramTickCt", d::TickCt);
    constant("diagramTimeScale", d::TimeScale);
    constant("worldCount", 3);
    constant("diagramLastTimeTick", d::LastTimeTick);
    constant("diagramPlaceTickLength", d::PlaceTickLength);
    constant("diagramArrowHead", d::ArrowHead);
    constant("scaleTop", core::ScaleTop);
    constant("scaleHeight", core::ScaleHeight);
    constant("scaleTickLength", core::ScaleTickLength);
    constant("scaleLabelGap", core::ScaleLabelGap);
}
