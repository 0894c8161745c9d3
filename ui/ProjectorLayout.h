// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode's layout of the simulation panel: the read-outs, the row labels and the
// caption with v/c and L_K in large text, placed in the panel's free space so that nothing they
// cover is ever reached by a picture, the observer line or each other, whatever the object's
// place. The pictures fill two rows across the whole panel (ui/ViewGeometry.h); the free space is
// the band above the upper row and the band below the seen row. Links no Qt.
//
//   above the upper row:  caption "v/c = 0,8  L_K = 60,0 %"     [100 %]
//                         row label "Ruhelänge L_0"     [42,7 %] | [57,3 %]
//   below the seen row:   row label "gesehen ..."      [128,2 %] | [19,1 %]
//                         (wraps to a second line)          [147,3 %]       model switch
#pragma once

namespace ui::projector {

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

// The texts' widths in design pixels at the large font (what a box must hold).
struct TextWidths {
    int realLength = 0, realLeft = 0, realRight = 0; // Edit6, Edit2, Edit3
    int seenLeft = 0, seenRight = 0, seenLength = 0; // Edit4, Edit5, Edit1
    int caption = 0;                                 // v/c and L_K
    int rowLabelReal = 0;                            // "Ruhelänge L_0"
};

// Where everything goes, in design pixels of the simulation panel.
struct Layout {
    Box realLength, realLeft, realRight; // read-outs over the upper row
    Box seenLeft, seenRight, seenLength; // read-outs under the seen row
    Box caption, rowLabelReal, rowLabelSeen, modelSwitch;
    Box observer; // the observer line, one design pixel wide (widened on screen)
};

// The size the model switch keeps (it is the teacher's control, not read from the back row).
inline constexpr int ModelSwitchWidth = 230, ModelSwitchHeight = 22;

// A box is as wide as its text and a margin on either side; the read-outs beside the observer
// line end a gap before it (left) or begin a gap after it (right), the others are centred on it.
Layout Arrange(int fontPixels, const TextWidths &widths);

// The free bands the layout must keep to: above the upper row, below the seen row.
struct Band {
    int top, bottom;
};
Band UpperBand();
Band LowerBand();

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

} // namespace ui::projector
