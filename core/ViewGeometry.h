// SPDX-License-Identifier: GPL-3.0-or-later
// Where the object views stand for the current model state, in whole pixels of the simulation
// panel. Pure arithmetic on the model; the window applies it in LayoutViews.
#pragma once

#include "model/appearance.h"

#include <vector>

namespace core {

inline constexpr int ViewTop = 112;      // real view row
inline constexpr int ApparentTop = 224;  // apparent view row
inline constexpr int PictureHeight = 90;
inline constexpr int ObserverLine = static_cast<int>(model::ObserverX); // the split view's seam

// Where the seen row stands: pinned to the upper row while the object is wholly on one side (the
// model's apparent ends), or where the light of each end left ("Ort wie gesehen").
enum class SeenPlace { Pinned, AsSeen };

struct ViewGeometry {
    int realLeft = 0;      // Image1: Round(RealRear)
    int realWidth = 0;     // Image1: Round(RealFront - RealRear), always 125
    bool split = false;    // straddling: Image5 and Image6 shown instead of Image2
    // Image2, also while hidden: Round(ApparentRear) and Round(ApparentFront − ApparentRear),
    // the model's seen length; at the seen place the ends are Round(SeenX) of each end instead.
    int apparentLeft = 0;
    int apparentWidth = 0;
    // Split view only: columns [0, cut) of the picture go to Image5, [cut, 125) to Image6.
    int cut = 0;           // 625 - realLeft, the width of the rear part left of the line
    // The seen parts' widths. Pinned: the model's seen parts for the rounded cut,
    // Round(cut * SeenStretch) and Round((125 - cut) * SeenShrink). At the seen place: from
    // the line to Round(SeenX) of each end, so the halves end where the light left.
    int leftWidth = 0;     // Image5, right edge on the line
    int rightWidth = 0;    // Image6, left edge on the line
    // Round(SeenX) of each end: where its light left, and where the diagram's guides stand.
    int seenRear = 0;
    int seenFront = 0;

    bool operator==(const ViewGeometry &) const = default;
};

ViewGeometry ComputeViewGeometry(SeenPlace place = SeenPlace::Pinned);

// The scale of places, in rest lengths L_0 from the observer: tick n stands at
// ObserverLine + n · RestLength, for every n whose tick lies on the panel [0, PanelWidth). The
// rows and the light-path diagram below them share it.
inline constexpr int PanelWidth = 1000;
struct PlaceTick {
    int x; // design pixel of the panel
    int n; // rest lengths from the observer, negative to his left
};
std::vector<PlaceTick> PlaceTicks();

// The rows' scale lies in the gap between the two rows: ticks down from the upper row's bottom
// edge, each number right of its tick (the observer line is tick 0's tick).
inline constexpr int ScaleTop = ViewTop + PictureHeight;      // 202
inline constexpr int ScaleHeight = ApparentTop - ScaleTop;    // 22
inline constexpr int ScaleTickLength = 5;
inline constexpr int ScaleLabelGap = 3; // from the tick's column to the number

} // namespace core
