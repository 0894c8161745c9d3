// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fixed layout: every control with its kind, parent, place, size, caption, colour,
// font and visibility, in creation order. FormBuilder.cpp builds the window from this table;
// nothing else is created at run time. The controls keep the numbered names by kind that the
// window was first designed with (Button1 is "Start", Edit4 a read-out; ui/Unit1.h says what each
// is); names in camelCase are the program's own.
#pragma once

#include <QRgb>

#include <span>

namespace ui {

enum class Kind {
    Image, Panel, Shape, Edit, Label, Button, ScrollBar, RadioButton, CheckBox, ComboBox,
    PaintBox, // the light-path diagram (ui/LightPathDiagram.h)
};

enum class FontStyle {
    Default,  // the window's font: 11 px
    Size10,   // 13 px
    Size10Bold,
};

enum class EditStyle {
    None,
    Readout,    // no border, bold black text on the window colour
    FlatBorder, // a one-pixel line around it
};

struct ControlEntry {
    const char *name;
    Kind kind;
    const char *parent; // nullptr: the window itself
    int left, top, width, height;
    const char *caption = nullptr; // German; shown translated (context "FormLayout"); a combo
                                   // box's items, separated by "|"
    FontStyle font = FontStyle::Default;
    QRgb color = 0;           // panel background, label/radio/edit text, shape pen and brush
    bool hasColor = false;
    bool visible = true;
    const char *picture = nullptr; // resource path of the picture an image starts with
    bool stretch = false; // the picture fills the control (every shown picture: they zoom)
    EditStyle edit = EditStyle::None;
    bool checked = false;
    bool checkable = false; // a button that stays pressed while its state is on
    int minimum = 0, maximum = 0, position = 0, smallStep = 1, largeStep = 1;
};

std::span<const ControlEntry> FormLayout();

// Window-level settings.
inline constexpr char WindowCaption[] = "Sichtbarkeit der Quorvanz";
inline constexpr QRgb WindowColor = 0x414141;
inline constexpr int DesignedLeft = 79, DesignedTop = 239;
inline constexpr char FontFamily[] = "Liberation Sans";
inline constexpr int DefaultFontPixels = 11;
inline constexpr int Size10FontPixels = 13;

} // namespace ui
