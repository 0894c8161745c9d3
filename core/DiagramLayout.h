// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram's geometry: a space-time (x–ct) diagram in the observer's frame, drawn
// under the simulation panel on the same x axis, so every x is the pixel of the rows above. Time
// runs downwards into the past: the "now" line is the moment the rows show. Pure arithmetic on
// the model (model/lightpaths.h); LightPathDiagram paints it. Links no Qt.
//
// Positions are design pixels of the diagram panel (Panel5, 1000 × 304, at the simulation
// panel's left edge): x as in the rows, y downwards from the panel's top edge.
#pragma once

#include "model/appearance.h"

#include <vector>

namespace core::diagram {

inline constexpr int Width = 1000, Height = 304;
inline constexpr int Gap = 7;              // between the simulation panel and the diagram
inline constexpr int SeenRowY = 9;         // the seen length, as a segment with end ticks
inline constexpr int MeasuredTop = 18;     // the object as measured now, as a bar
inline constexpr int MeasuredHeight = 10;
inline constexpr int NowY = 34;            // "now": ct ago = 0
inline constexpr double TimeScale = 3.0;   // px of ct per pixel down: light lines at 1 : 3
inline constexpr int PlotDepth = 209;      // pixels of time below "now"
inline constexpr int PlotBottom = NowY + PlotDepth;
inline constexpr double PlotCt = PlotDepth * TimeScale; // 627 px of ct: past the panel's edge
inline constexpr int ControlsTop = 248;    // the check box and read-outs
inline constexpr int LegendTop = 270;      // two lines of legend

// y of an event `ctAgo` pixels of ct in the past.
double YOfCtAgo(double ctAgo);

struct Point {
    double x, y;
};
struct Line {
    Point from, to;
};

// What the diagram shows for the current model state.
struct Scene {
    double measuredRear, measuredFront; // the object as measured now, L_K apart
    Line rearWorldLine, frontWorldLine; // from now back to the plot's bottom edge
    Line lightLeft, lightRight;         // the observer's past light cone from now
    Point rearEvent, frontEvent;        // where the light seen now left each end
    bool rearOnPlot, frontOnPlot;       // whether each event lies inside the plot
};

Scene ComputeScene();

// The time axis's ticks: every TickCt px of ct down to the plot's bottom edge. One tick is one
// L_0/c, the time light takes to travel a rest length L_0: in it, light goes RestLength px of x
// and RestLength px of ct, so every light path falls one L_0/c for each L_0 it goes sideways.
inline constexpr int TickCt = static_cast<int>(model::RestLength);
inline constexpr int LastTimeTick = static_cast<int>(PlotCt / TickCt); // 5 L_0/c

// y of the tick n L_0/c before now (0: the "now" line).
double YOfTimeTick(int n);

// ---- Texts in the plot, clear of its lines --------------------------------------------------
// The front end measures each text in its font and gives its size in design pixels; these
// functions say where it goes, so that no text crosses a line of the plot or another text.

struct Box {
    double left, top, width, height;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool intersects(const Box &other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom()
               && other.top < bottom();
    }
};

struct TextSize {
    double width, height;
};

// Whether the segment meets the box (its inside or its edge).
bool Crosses(const Line &line, const Box &box);

// The lines drawn in the plot for the scene: both world lines, both light lines, the observer's
// world line and, with the events shown, the guides from the events up to "now".
std::vector<Line> PlotLines(const Scene &s, bool eventsShown);

// The time axis along the right edge: tick n's number right-aligned before the tick, under the
// tick (over it where under it would leave the plot).
Box TimeLabelBox(int n, TextSize size);

// The time axis's name, right-aligned before the numbers' column (the widest number is
// numbersWidth wide), over the plot's bottom edge.
Box TimeAxisNameBox(TextSize size, double numbersWidth);

// An emission event that lies beyond the plot: an arrow at the edge it lies beyond, pointing at
// it, and its words beside the arrow, at the place along that edge nearest to the event where
// arrow and words cross no line of the plot and no box already taken. `clear` is false where no
// such place exists (the words then stand nearest to the event where they cross no box taken,
// lines or not; nearest to it all the same where even that place is missing).
enum class Edge { None, Left, Right, Below };
struct EdgeMark {
    Edge edge = Edge::None;
    Line arrow{};  // from its tail inside the plot to its tip on the edge
    Box words{};
    bool clear = true;
    bool twoLines = false; // the words in two lines
};
Edge EdgeBeyond(const Point &event);
// The words may be given a second way, broken into two lines (twoLines: their size so, or
// nothing): where the one line finds no clear place, the two lines are tried.
EdgeMark MarkBeyondEdge(const Point &event, TextSize words, const std::vector<Line> &lines,
                        const std::vector<Box> &taken, TextSize twoLines = {0, 0});
inline constexpr double ArrowLength = 16; // design px, tail to tip
inline constexpr double ArrowHead = 5;    // the head's length and half its width

// The place scale along "now": a tick every L_0 from the observer (PlaceTicks, ViewGeometry.h),
// its number just under the line, right of the tick, else left of it where a line or a taken
// box is in the way on the right; no number where both sides are taken.
inline constexpr int PlaceTickLength = 4; // down from "now"
struct PlaceLabel {
    bool shown;
    Box box;
};
PlaceLabel PlaceLabelBox(int tickX, TextSize size, const std::vector<Line> &lines,
                         const std::vector<Box> &taken);

// All of the plot's texts at once, each kept clear of the ones placed before it: the time
// axis's numbers (0 … LastTimeTick) and name, the marks of the rear and the front end's events
// where they lie beyond the plot (only with the events shown), the place numbers (one per
// PlaceTicks() entry). Both front ends place their texts with this.
struct PlotTextSizes {
    std::vector<TextSize> timeNumbers;
    TextSize axisName{};
    TextSize rearMark{}, frontMark{};
    TextSize rearMarkTwoLines{}, frontMarkTwoLines{}; // the same words in two lines
    std::vector<TextSize> placeNumbers;
    bool eventsShown = true;
    // An event's dot on the plot, in design px across and down: no text covers it.
    TextSize eventDot{10, 10};
    // For large text on a shallow plot, where a number is about as tall as a tick's step: each
    // number centred on its own tick (under or over it, it would stand beside the next one),
    // where it crosses no line, no dot and no number before it; a number that finds no such
    // place is left out (its box empty). Off (the default), every tick numbered, under its tick
    // (over it at the plot's bottom).
    bool fitTimeNumbers = false;
};
struct PlotTextPlaces {
    std::vector<Box> timeNumbers;
    Box axisName{};
    // With fitTimeNumbers the name goes up from the bottom edge to the first place clear of the
    // lines; where there is none it stays at the edge, not clear (it stands on a plate).
    bool axisNameClear = true;
    EdgeMark rearMark, frontMark; // Edge::None: on the plot (or not shown)
    std::vector<PlaceLabel> placeNumbers;
};
PlotTextPlaces PlaceTexts(const Scene &s, const PlotTextSizes &sizes);

} // namespace core::diagram
