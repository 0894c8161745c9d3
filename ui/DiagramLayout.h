// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram's geometry: a space-time (x–ct) diagram in the observer's frame, drawn
// under the simulation panel on the same x axis, so every x is the pixel of the rows above. Time
// runs downwards into the past: the "now" line is the moment the rows show. Pure arithmetic on
// the model (model/lightpaths.h); LightPathDiagram paints it. Links no Qt.
//
// Positions are design pixels of the diagram panel (Panel5, 1000 × 304, at the simulation
// panel's left edge): x as in the rows, y downwards from the panel's top edge.
#pragma once

namespace ui::diagram {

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

// The time axis's ticks: every TickCt px of ct down to the plot's bottom edge.
inline constexpr int TickCt = 100;

} // namespace ui::diagram
