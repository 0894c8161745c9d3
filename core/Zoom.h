// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom of the classroom display: the design area (both panels and the info screen, 1016 ×
// 657 px with their margins) is shown at one factor k, centred in the window. Every position and
// width is still computed in design pixels; design pixel x lies on screen at Round(k · x), and a
// width is the difference of its two rounded edges, so neighbouring parts neither leave a gap
// nor overlap. Links no Qt.
#pragma once

namespace core {

inline constexpr int DesignWidth = 1016, DesignHeight = 657;
inline constexpr double MinZoom = 0.5, MaxZoom = 4.0;
inline constexpr double FitWindow = 0; // the zoom wanted: k follows the window

// The design area's height grows by the light-path diagram while it is shown (designHeight);
// its width stays DesignWidth.

// The largest k at which the design area fits a client area of width × height, kept within
// [MinZoom, MaxZoom] (with the diagram's taller area, down to where it is as tall as the area
// without it at MinZoom, the window's smallest height).
double FitZoom(int width, int height, int designHeight = DesignHeight);

// The k shown for the zoom wanted (FitWindow, or a fixed factor): a fixed factor where it fits,
// the fit otherwise.
double ChooseZoom(double wanted, int width, int height, int designHeight = DesignHeight);

// Where the design area lies in a client area of width × height at zoom k: centred.
struct Origin {
    int left, top;
};
Origin CentredOrigin(double k, int width, int height, int designHeight = DesignHeight);

// The screen pixel of design pixel x at zoom k.
int ToScreen(double k, int x);

// A control's span [start, start + length) in design pixels of the whole design area, shown in a
// parent whose span starts at design pixel parentStart: its start within the parent on screen and
// its length. A control of at least one design pixel keeps at least one screen pixel (the white
// edge and the observer line never vanish).
struct ScreenSpan {
    int start, length;
    bool operator==(const ScreenSpan &) const = default;
};
ScreenSpan ToScreen(double k, int parentStart, int start, int length);

// A font's pixel size at zoom k: never larger than the scaled size, so every text keeps fitting
// the control it was made to fit; at least one pixel.
int FontPixels(double k, int designPixels);

// A zoom factor as the command line gives it ("1.5" or "1,5"); 0 where the text is no number in
// [MinZoom, MaxZoom].
double ParseZoom(const char *text);

} // namespace core
