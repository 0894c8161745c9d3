// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode's layout of the simulation panel: the read-outs, the row labels and the
// caption with v/c and L_K in large text, placed in the panel's free space so that nothing they
// cover is ever reached by a picture, the observer line or each other, whatever the object's
// place. The pictures fill two rows across the whole panel (core/ViewGeometry.h); the free space is
// the band above the upper row and the band below the seen row. Links no Qt.
//
//   above the upper row:  [model switch ▾]   Ruhelänge [100 %]   v/c = 0,8  L_K = 60,0 %
//                         row label "Ruhelänge L_0"     [42,7 %] | [57,3 %]
//   between the rows:     the rows' scale, "−4 L_0" … "2 L_0", in the large text
//   below the seen row:   row label "gesehen ..."      [128,2 %] | [19,1 %]
//                         ◀ links weiter  gesehene Länge [147,3 %]    rechts weiter ▶
// The rows stand closer under the read-outs than in the fixed layout, and further apart from
// each other, so that the scale's numbers are as large as the read-outs (RowPlaces).
#pragma once

namespace core::projector {

// The large text's pixel size in design pixels, for a design area designHeight tall: a fixed
// share of its height, so that on a screen the design area fills, the text is as large whether
// the diagram is shown or not: 42 px on a 1080 px screen.
int FontPixels(int designHeight);

// The height of a box that holds one line of text of that size.
int LineHeight(int fontPixels);

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; } // one past the last column
    int bottom() const { return top + height; }
    bool intersects(const Box &other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom()
               && other.top < bottom();
    }
    bool operator==(const Box &) const = default;
};

// The rows' places in the simulation panel: the upper (real) row, the gap between the rows with
// the scale, the seen row. Fixed: as in the layout table (ViewGeometry.h). In the projector mode
// the upper row stands right under the two rows of large text above it, and the gap holds one
// line of the large text: the scale's numbers reach the back row too.
struct RowPlaces {
    int realTop, scaleTop, scaleHeight, seenTop;
    bool operator==(const RowPlaces &) const = default;
};
RowPlaces FixedRows();
RowPlaces ProjectorRows(int fontPixels);

// The texts' widths in design pixels at the large font (what a box must hold).
struct TextWidths {
    int realLength = 0, realLeft = 0, realRight = 0; // Edit6, Edit2, Edit3
    int seenLeft = 0, seenRight = 0, seenLength = 0; // Edit4, Edit5, Edit1
    int caption = 0;                                 // v/c and L_K
    int rowLabelReal = 0;                            // "Ruhelänge L_0"
    int restLengthName = 0, seenLengthName = 0;      // the names of Edit6 and Edit1
    int beyondLeft = 0, beyondRight = 0;             // the marks where the seen picture goes on
    int modelSwitch = 0;                             // the model switch, its longest item shown
};

// Where everything goes, in design pixels of the simulation panel.
struct Layout {
    Box realLength, realLeft, realRight; // read-outs over the upper row
    Box seenLeft, seenRight, seenLength; // read-outs under the seen row
    Box caption, rowLabelReal, rowLabelSeen, modelSwitch;
    // Beside the centred read-outs, their names: the rest length's right of it, the seen
    // length's left of it. The marks where the seen picture goes on beyond the panel's edge:
    // in the seen length's row, at the left and the right edge.
    Box restLengthName, seenLengthName, beyondLeft, beyondRight;
    Box observer; // the observer line, one design pixel wide (widened on screen)
};

// A box is as wide as its text and a margin on either side; the read-outs beside the observer
// line end a gap before it (left) or begin a gap after it (right), the others are centred on it.
// The model switch is as large as the read-outs (a teacher names it aloud): in the first row at
// the left, the rest length's name left of " 100 %", the caption at the right.
Layout Arrange(int fontPixels, const TextWidths &widths);

// The free bands the layout must keep to: above the upper row, below the seen row
// (ProjectorRows for that font).
struct Band {
    int top, bottom;
};
Band UpperBand(int fontPixels);
Band LowerBand(int fontPixels);

// The observer line's width on screen in projector mode, and the light-path diagram's bold
// lines': at least this many pixels, so they are seen from the back of a classroom.
inline constexpr int ObserverLinePixels = 3;

// A span of `length` screen pixels starting at `start`, widened about its middle to at least
// `minimum` pixels (the extra pixel of an odd difference goes to the right).
struct Span {
    int start, length;
    bool operator==(const Span &) const = default;
};
Span Widened(Span span, int minimum);

// ---- The light-path diagram in the projector mode ----
// Shown in full screen, the diagram takes the control panel's place (the control panel comes back
// when the diagram goes, key L) and reaches up to the seen row's lowest large text, so that the
// design area grows only from 657 to DiagramDesignHeight: the rows stay within 5 % of their width
// without the diagram (657 / 690 = 95.2 %). Its plot keeps the time axis from "now" to the past's
// edge, pressed into the rows left between the labels above and the read-outs and legend below:
// deep enough that the time axis keeps at least three of its numbers clear of the light line
// that crosses the right edge.
inline constexpr int DiagramDesignHeight = 690;

struct DiagramPanel {
    int top = 0, height = 0;  // the panel's place in the design area (left 8, width 1000)
    Box seenRow, measuredRow; // the seen length and the object as measured now, with their labels
    int nowY = 0;             // "now" (ct ago = 0)
    int plotBottom = 0;       // the past's edge (the deepest ct of the plot)
    Box controls[2];          // the check box and the read-outs, in two rows
    Box legend;               // one row of the legend
    int lineHeight = 0;
};

// The panel for the large text's size in design pixels (FontPixels(DiagramDesignHeight)).
DiagramPanel ArrangeDiagram(int fontPixels);

// Where a plot's y (design pixels of the diagram's own layout, "now" at nowY, the past's edge
// plotDepth below it) lies in the projector's panel: the same ct at a smaller scale.
double PlotY(const DiagramPanel &panel, double y, int nowY, int plotDepth);

// A label `width` wide beside the segment [segmentLeft, segmentRight) of its row: right of it
// where there is room, else left of it, else the free place nearest to the segment; never over
// an obstacle (the observer's column, a guide) or the segment, and within [minimum, maximum).
// Returns its left edge; with no free place at all, the place right of the segment.
struct Interval {
    int left, right; // [left, right)
};
int LabelLeft(int width, Interval segment, const Interval *obstacles, int count, int minimum,
              int maximum, int gap);

} // namespace core::projector
