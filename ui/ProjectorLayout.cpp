// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ProjectorLayout.h"

#include "ui/ViewGeometry.h"
#include "ui/Zoom.h"

#include <algorithm>
#include <cmath>

namespace ui::projector {
namespace {

// 42 px of text on a screen 1080 px high that the design area fills: Liberation Sans draws its
// capital letters 29 px high at that size.
constexpr double ShareOfHeight = 42.0 / 1080;
constexpr int PanelWidth = 1000, PanelHeight = 417; // the simulation panel, as in the layout table
constexpr int Edge = 16;   // from the panel's left and right edge
constexpr int LineGap = 6; // between the observer line and a read-out beside it
constexpr int Gap = 12;    // between a text and the next box in its row
constexpr int Spacing = 3; // between two rows of a band, and a band and a picture row

int margin(int fontPixels)
{
    return std::max(2, fontPixels / 6);
}

// A box around a text of that width, with a margin either side, at the given place.
Box around(int left, int top, int textWidth, int fontPixels)
{
    return {left, top, textWidth + 2 * margin(fontPixels), LineHeight(fontPixels)};
}

Box centredOnObserver(int top, int textWidth, int fontPixels)
{
    Box box = around(0, top, textWidth, fontPixels);
    // The observer's column is [ObserverLine, ObserverLine + 1): its middle is the box's.
    box.left = ObserverLine - (box.width - 1) / 2;
    return box;
}

} // namespace

int FontPixels(int designHeight)
{
    return int(std::ceil(designHeight * ShareOfHeight - 1e-9));
}

int LineHeight(int fontPixels)
{
    // Liberation Sans: ascent and descent together 1.15 of its size, and a pixel each side.
    return int(std::ceil(fontPixels * 1.15)) + 2;
}

Band UpperBand()
{
    return {0, ViewTop};
}

Band LowerBand()
{
    return {ApparentTop + PictureHeight, PanelHeight};
}

Layout Arrange(int fontPixels, const TextWidths &widths)
{
    const int h = LineHeight(fontPixels);
    const int rowA = Spacing + 1, rowB = rowA + h + Spacing;
    const int rowC = LowerBand().top + Spacing, rowD = rowC + h + Spacing;

    Layout l;
    l.realLength = centredOnObserver(rowA, widths.realLength, fontPixels);
    l.realLeft = around(0, rowB, widths.realLeft, fontPixels);
    l.realLeft.left = ObserverLine - LineGap - l.realLeft.width;
    l.realRight = around(ObserverLine + 1 + LineGap, rowB, widths.realRight, fontPixels);
    l.seenLeft = around(0, rowC, widths.seenLeft, fontPixels);
    l.seenLeft.left = ObserverLine - LineGap - l.seenLeft.width;
    l.seenRight = around(ObserverLine + 1 + LineGap, rowC, widths.seenRight, fontPixels);
    l.seenLength = centredOnObserver(rowD, widths.seenLength, fontPixels);

    // The texts on the left keep to the room left of the read-outs of their rows.
    l.caption = {Edge, rowA, std::min(widths.caption, l.realLength.left - Gap - Edge), h};
    l.rowLabelReal = {Edge, rowB, std::min(widths.rowLabelReal, l.realLeft.left - Gap - Edge), h};
    // The seen row's label may name the world ("gesehen ohne Längenkontraktion"): it has the
    // band's two rows, beside the read-outs under the observer, and wraps.
    const int seenRoom = std::min(l.seenLeft.left, l.seenLength.left) - Gap - Edge;
    l.rowLabelSeen = {Edge, rowC, seenRoom, rowD + h - rowC};
    l.modelSwitch = {PanelWidth - Edge - ModelSwitchWidth, rowD + (h - ModelSwitchHeight) / 2,
                     ModelSwitchWidth, ModelSwitchHeight};
    // The observer line runs between the read-outs beside it, from under the one above it to
    // over the one below.
    l.observer = {ObserverLine, l.realLength.bottom() + 1, 1,
                  l.seenLength.top - 1 - (l.realLength.bottom() + 1)};
    return l;
}

Span Widened(Span span, int minimum)
{
    if (span.length >= minimum)
        return span;
    const int extra = minimum - span.length;
    return {span.start - extra / 2, minimum};
}

} // namespace ui::projector
