// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProjectorLayout.h"

#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace core::projector {
namespace {

// 42 px of text on a screen 1080 px high that the design area fills: Liberation Sans draws its
// capital letters 29 px high at that size.
constexpr double ShareOfHeight = 42.0 / 1080;
constexpr int PanelWidth = 1000, PanelHeight = 417; // the simulation panel, as in the layout table
constexpr int PanelTop = 8, Margin = 8;              // its place, and the design area's margin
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

RowPlaces FixedRows()
{
    return {ViewTop, ScaleTop, ScaleHeight, ApparentTop};
}

RowPlaces ProjectorRows(int fontPixels)
{
    // Under the two rows of large text above it; the gap one line of it high.
    const int h = LineHeight(fontPixels);
    RowPlaces r;
    r.realTop = Spacing + 1 + 2 * (h + Spacing);
    r.scaleTop = r.realTop + PictureHeight;
    r.scaleHeight = h;
    r.seenTop = r.scaleTop + r.scaleHeight;
    return r;
}

Band UpperBand(int fontPixels)
{
    return {0, ProjectorRows(fontPixels).realTop};
}

Band LowerBand(int fontPixels)
{
    return {ProjectorRows(fontPixels).seenTop + PictureHeight, PanelHeight};
}

Layout Arrange(int fontPixels, const TextWidths &widths)
{
    const int h = LineHeight(fontPixels);
    const int rowA = Spacing + 1, rowB = rowA + h + Spacing;
    const int rowC = LowerBand(fontPixels).top + Spacing, rowD = rowC + h + Spacing;

    Layout l;
    l.realLength = centredOnObserver(rowA, widths.realLength, fontPixels);
    l.realLeft = around(0, rowB, widths.realLeft, fontPixels);
    l.realLeft.left = ObserverLine - LineGap - l.realLeft.width;
    l.realRight = around(ObserverLine + 1 + LineGap, rowB, widths.realRight, fontPixels);
    l.seenLeft = around(0, rowC, widths.seenLeft, fontPixels);
    l.seenLeft.left = ObserverLine - LineGap - l.seenLeft.width;
    l.seenRight = around(ObserverLine + 1 + LineGap, rowC, widths.seenRight, fontPixels);
    l.seenLength = centredOnObserver(rowD, widths.seenLength, fontPixels);

    // The first row: the model switch at the left, the rest length's name left of " 100 %", the
    // caption at the right; the texts keep to the room beside the read-outs of their rows.
    l.restLengthName = around(0, rowA, widths.restLengthName, fontPixels);
    l.restLengthName.left = l.realLength.left - Gap - l.restLengthName.width;
    l.modelSwitch = {Edge, rowA, std::min(widths.modelSwitch, l.restLengthName.left - Gap - Edge),
                     h};
    const int captionRoom = PanelWidth - Edge - (l.realLength.right() + Gap);
    l.caption = {PanelWidth - Edge - std::min(widths.caption, captionRoom), rowA,
                 std::min(widths.caption, captionRoom), h};
    l.rowLabelReal = {Edge, rowB, std::min(widths.rowLabelReal, l.realLeft.left - Gap - Edge), h};
    // The seen row's label may name the world ("gesehen ohne Längenkontraktion"): it has the
    // room left of the read-out beside it.
    l.rowLabelSeen = {Edge, rowC, l.seenLeft.left - Gap - Edge, h};
    // The seen length's name, left of it as the rest length's.
    l.seenLengthName = around(0, rowD, widths.seenLengthName, fontPixels);
    l.seenLengthName.left = l.seenLength.left - Gap - l.seenLengthName.width;
    l.beyondLeft = around(Edge, rowD, widths.beyondLeft, fontPixels);
    l.beyondRight = around(0, rowD, widths.beyondRight, fontPixels);
    l.beyondRight.left = PanelWidth - Edge - l.beyondRight.width;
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

DiagramPanel ArrangeDiagram(int fontPixels)
{
    DiagramPanel d;
    const int h = LineHeight(fontPixels);
    d.lineHeight = h;
    // Under the seen row's lowest large text (its label's second line, the seen length, the model
    // switch), to the design area's bottom margin.
    const int lowest = LowerBand(fontPixels).top + Spacing + 2 * (h + Spacing);
    d.top = PanelTop + lowest;
    d.height = DiagramDesignHeight - Margin - d.top;
    d.seenRow = {0, 0, PanelWidth, h};
    d.measuredRow = {0, h, PanelWidth, h};
    d.nowY = 2 * h + Spacing;
    d.legend = {0, d.height - Spacing - h, PanelWidth, h};
    d.controls[1] = {0, d.legend.top - Spacing - h, PanelWidth, h};
    d.controls[0] = {0, d.controls[1].top - Spacing - h, PanelWidth, h};
    d.plotBottom = d.controls[0].top - Spacing;
    return d;
}

double PlotY(const DiagramPanel &panel, double y, int nowY, int plotDepth)
{
    // y' = now' + (y − now) · depth' / depth
    return panel.nowY + (y - nowY) * double(panel.plotBottom - panel.nowY) / plotDepth;
}

int LabelLeft(int width, Interval segment, const Interval *obstacles, int count, int minimum,
              int maximum, int gap)
{
    auto free = [&](int left) {
        if (left < minimum || left + width > maximum)
            return false;
        const Interval box{left - gap, left + width + gap};
        auto hits = [&box](Interval o) { return box.left < o.right && o.left < box.right; };
        if (hits(segment))
            return false;
        for (int i = 0; i < count; ++i)
            if (hits(obstacles[i]))
                return false;
        return true;
    };
    const int right = segment.right + gap, left = segment.left - gap - width;
    if (free(right))
        return right;
    if (free(left))
        return left;
    // The places just beside each obstacle, nearest to the segment first.
    std::vector<int> places;
    for (int i = 0; i < count; ++i)
        places.insert(places.end(), {obstacles[i].right + gap, obstacles[i].left - gap - width});
    places.insert(places.end(), {minimum, maximum - width});
    std::sort(places.begin(), places.end(), [&](int a, int b) {
        return std::abs(a - segment.left) < std::abs(b - segment.left);
    });
    for (int place : places)
        if (free(place))
            return place;
    return right;
}

} // namespace core::projector
