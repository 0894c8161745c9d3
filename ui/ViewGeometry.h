// SPDX-License-Identifier: GPL-3.0-or-later
// Where the object views stand for the current model state, in whole pixels of the simulation
// panel. Pure arithmetic on the model; the window applies it in LayoutViews.
#pragma once

namespace ui {

inline constexpr int ViewTop = 112;      // real view row
inline constexpr int ApparentTop = 224;  // apparent view row
inline constexpr int PictureHeight = 90;
inline constexpr int ObserverLine = 625; // the split view's seam

struct ViewGeometry {
    int realLeft = 0;      // Image1: Round(RealRear)
    int realWidth = 0;     // Image1: Round(RealFront - RealRear), always 125
    bool split = false;    // straddling: Image5 and Image6 shown instead of Image2
    int apparentLeft = 0;  // Image2: Round(ApparentRear), also while hidden
    int apparentWidth = 0; // Image2: Round(ApparentFront - ApparentRear)
    // Split view only: columns [0, cut) of the picture go to Image5, [cut, 125) to Image6.
    int cut = 0;           // 625 - realLeft, the width of the rear part left of the line
    int leftWidth = 0;     // Image5: Round(cut * StretchFactor), right edge on the line
    int rightWidth = 0;    // Image6: Round((125 - cut) * ShrinkFactor), left edge on the line

    bool operator==(const ViewGeometry &) const = default;
};

ViewGeometry ComputeViewGeometry();

} // namespace ui
