// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormLayout.h"

#include "model/readouts.h"

#include <array>

namespace ui {
namespace {

constexpr QRgb White = 0xffffff, Black = 0x000000, Yellow = 0xffff00, Cyan = 0x00e5ff;
constexpr QRgb SimulationGrey = 0x666666, ControlGrey = 0x4b4b4b;
constexpr QRgb KeyHelpGrey = 0x2d2d2d; // darker than both panels, so the key help stands out

constexpr ControlEntry image(const char *name, const char *parent, int l, int t, int w, int h,
                            const char *picture, bool stretch = false, bool visible = true)
{
    return {.name = name, .kind = Kind::Image, .parent = parent, .left = l, .top = t,
            .width = w, .height = h, .visible = visible, .picture = picture, .stretch = stretch};
}

constexpr ControlEntry panel(const char *name, const char *parent, int l, int t, int w, int h,
                            QRgb color, bool visible = true)
{
    return {.name = name, .kind = Kind::Panel, .parent = parent, .left = l, .top = t,
            .width = w, .height = h, .color = color, .hasColor = true, .visible = visible};
}

constexpr ControlEntry readout(const char *name, int l, int t, const char *text = "",
                              const char *parent = "Panel1", int width = 57)
{
    return {.name = name, .kind = Kind::Edit, .parent = parent, .left = l, .top = t,
            .width = width, .height = 17, .caption = text, .font = FontStyle::Size10Bold,
            .color = Black, .hasColor = true, .edit = EditStyle::Readout};
}

constexpr ControlEntry button(const char *name, const char *parent, int l, int t, int w,
                             const char *caption, bool visible = true)
{
    return {.name = name, .kind = Kind::Button, .parent = parent, .left = l, .top = t,
            .width = w, .height = 25, .caption = caption, .font = FontStyle::Size10Bold,
            .visible = visible};
}

constexpr ControlEntry label(const char *name, const char *parent, int l, int t, int w,
                            const char *caption, FontStyle font = FontStyle::Size10)
{
    return {.name = name, .kind = Kind::Label, .parent = parent, .left = l, .top = t,
            .width = w, .height = 16, .caption = caption, .font = font, .color = White,
            .hasColor = true};
}

constexpr ControlEntry scrollBar(const char *name, const char *parent, int l, int t, int w,
                                int min, int max, int position, int small, int large)
{
    return {.name = name, .kind = Kind::ScrollBar, .parent = parent, .left = l, .top = t,
            .width = w, .height = 12, .minimum = min, .maximum = max, .position = position,
            .smallStep = small, .largeStep = large};
}

constexpr ControlEntry radio(const char *name, int t, const char *caption, bool checked = false)
{
    return {.name = name, .kind = Kind::RadioButton, .parent = "Panel2", .left = 104, .top = t,
            .width = 73, .height = 17, .caption = caption, .font = FontStyle::Size10,
            .color = White, .hasColor = true, .checked = checked};
}

constexpr ControlEntry shape(const char *name, int l, int t, int w, int h, QRgb color,
                            bool visible = true)
{
    return {.name = name, .kind = Kind::Shape, .parent = "Panel1", .left = l, .top = t,
            .width = w, .height = h, .color = color, .hasColor = true, .visible = visible};
}

constexpr ControlEntry checkBox(const char *name, const char *parent, int l, int t, int w,
                               const char *caption)
{
    return {.name = name, .kind = Kind::CheckBox, .parent = parent, .left = l, .top = t,
            .width = w, .height = 17, .caption = caption, .font = FontStyle::Size10,
            .color = White, .hasColor = true};
}

constexpr ControlEntry field(const char *name, int l, int t, int w, FontStyle font)
{
    return {.name = name, .kind = Kind::Edit, .parent = "Panel3", .left = l, .top = t,
            .width = w, .height = 22, .caption = "", .font = font, .color = Black,
            .hasColor = true, .edit = EditStyle::FlatBorder};
}

constexpr const char *Bar = ":/assets/bar.bmp";

constexpr auto Layout = std::to_array<ControlEntry>({
    image("Image4", nullptr, 72, 656, 125, 90, Bar, false, false), // store: bar
    image("Image7", nullptr, 232, 656, 125, 90, ":/assets/rocket.bmp", false, false), // rocket
    image("Image8", nullptr, 384, 656, 125, 90, ":/assets/car.bmp", false, false), // car
    panel("Panel1", nullptr, 8, 8, 1000, 417, SimulationGrey), // simulation panel
    image("Image1", "Panel1", 48, 112, 125, 90, Bar, true), // real view
    image("Image2", "Panel1", 48, 224, 125, 90, Bar, true), // apparent view
    shape("Shape1", 0, 0, 1, 417, White), // white left edge
    image("Image5", "Panel1", 500, 224, 125, 90, nullptr, true), // split view, rear part
    image("Image6", "Panel1", 625, 224, 125, 90, nullptr, true), // split view, front part
    // Guides from the diagram's emission events up through the rows: shown with the diagram.
    shape("Shape4", 0, 100, 1, 317, Cyan, false), // over the seen rear end
    shape("Shape5", 0, 100, 1, 317, Cyan, false), // over the seen front end
    shape("Shape3", 625, 56, 1, 313, Yellow), // observer line
    // What each row shows, above it, where no picture ever reaches.
    label("Label7", "Panel1", 16, 92, 220, QT_TRANSLATE_NOOP("FormLayout", "Ruhelänge L_0")),
    label("Label8", "Panel1", 16, 204, 400, QT_TRANSLATE_NOOP("FormLayout", "gesehen")),
    // In the projector mode only: v/c and L_K in large text (ui/Projector.cpp places it).
    {.name = "Label11", .kind = Kind::Label, .parent = "Panel1", .left = 16, .top = 4,
     .width = 400, .height = 32, .font = FontStyle::Size10, .color = White, .hasColor = true,
     .visible = false},
    // The model switch: which world the seen row shows.
    {.name = "ComboBox1", .kind = Kind::ComboBox, .parent = "Panel1", .left = 16, .top = 384,
     .width = 230, .height = 22,
     .caption = QT_TRANSLATE_NOOP("FormLayout",
                                  "Relativistisch|Ohne Längenkontraktion|Ohne Lichtlaufzeit"),
     .font = FontStyle::Size10},
    readout("Edit1", 597, 384), // whole apparent length
    readout("Edit2", 540, 44), // real part left of the observer
    readout("Edit3", 655, 44), // real part right
    readout("Edit4", 540, 356), // apparent part left
    readout("Edit5", 655, 356), // apparent part right
    readout("Edit6", 597, 16, model::RestLengthText), // real length
    // Each read-out's name beside it, on the side away from the observer line; as wide as its
    // words (Lesson.cpp), within the place given here, so that it covers a guide only where it
    // has words.
    label("RestLengthName", "Panel1", 380, 16, 212, QT_TRANSLATE_NOOP("FormLayout", "Ruhelänge")),
    label("RestLeftName", "Panel1", 276, 44, 260,
          QT_TRANSLATE_NOOP("FormLayout", "Ruhelänge links vom Beobachter")),
    label("RestRightName", "Panel1", 717, 44, 260,
          QT_TRANSLATE_NOOP("FormLayout", "Ruhelänge rechts vom Beobachter")),
    label("SeenLeftName", "Panel1", 276, 356, 260,
          QT_TRANSLATE_NOOP("FormLayout", "gesehene Länge links vom Beobachter")),
    label("SeenRightName", "Panel1", 717, 356, 260,
          QT_TRANSLATE_NOOP("FormLayout", "gesehene Länge rechts vom Beobachter")),
    label("SeenLengthName", "Panel1", 380, 384, 212,
          QT_TRANSLATE_NOOP("FormLayout", "gesehene Länge")),
    // Where the seen picture leaves the panel: an arrow at the edge, under the seen row, with the
    // whole seen length (ui/SeenEdge.cpp sets its words, its width and shows it).
    label("SeenBeyondLeft", "Panel1", 2, 318, 4, nullptr, FontStyle::Size10Bold),
    label("SeenBeyondRight", "Panel1", 994, 318, 4, nullptr, FontStyle::Size10Bold),
    panel("Panel2", nullptr, 8, 432, 1000, 217, ControlGrey), // control panel
    label("Label4", "Panel2", 766, 148, 165,
          QT_TRANSLATE_NOOP("FormLayout", "Simulationsgeschwindigkeit")),
    image("Image9", "Panel2", 192, 24, 70, 50, ":/assets/bar_thumb.bmp", true), // thumbnails
    image("Image10", "Panel2", 192, 88, 70, 50, ":/assets/rocket_thumb.bmp", true),
    image("Image11", "Panel2", 192, 152, 70, 50, ":/assets/car_thumb.bmp", true),
    button("Button2", "Panel2", 766, 112, 75, QT_TRANSLATE_NOOP("FormLayout", "Ende")),
    button("Button4", "Panel2", 670, 152, 75, QT_TRANSLATE_NOOP("FormLayout", "Reset")),
    button("Button5", "Panel2", 670, 112, 75, QT_TRANSLATE_NOOP("FormLayout", "Weiter"), false),
    button("Button3", "Panel2", 670, 112, 75, QT_TRANSLATE_NOOP("FormLayout", "Pause")),
    button("Button1", "Panel2", 670, 72, 75, QT_TRANSLATE_NOOP("FormLayout", "Start")),
    // The position slider: an arrow key moves the object 1 px, a page key or a click on the
    // track 10 px (Shift with an arrow 0.1 px, ui/Sliders.cpp).
    scrollBar("ScrollBar1", "Panel2", 392, 24, 585, 5000, 9500, 5000, 10, 100),
    label("PositionCaption", "Panel2", 392, 6, 300,
          QT_TRANSLATE_NOOP("FormLayout", "Ort des Objekts (Vorderende)")),
    button("Button6", "Panel2", 768, 72, 75, QT_TRANSLATE_NOOP("FormLayout", "Info")),
    {.name = "Button8", .kind = Kind::Button, .parent = "Panel2", .left = 862, .top = 72,
     .width = 100, .height = 25, .caption = QT_TRANSLATE_NOOP("FormLayout", "Lichtwege"),
     .font = FontStyle::Size10Bold, .checkable = true}, // shows the light-path diagram
    panel("Panel3", "Panel2", 392, 72, 217, 105, ControlGrey), // speed group
    label("Label1", "Panel3", 16, 10, 38, QT_TRANSLATE_NOOP("FormLayout", "v/c = "),
          FontStyle::Size10Bold),
    // 117 px wide (drawn for 108) so that "Lorentz contraction" fits; it still ends before Edit8.
    label("Label2", "Panel3", 18, 73, 117, QT_TRANSLATE_NOOP("FormLayout", "Lorentzkontraktion")),
    scrollBar("ScrollBar2", "Panel3", 17, 41, 184, 30, 90, 80, 1, 1), // speed slider
    field("Edit7", 56, 8, 41, FontStyle::Size10Bold), // v/c read-out
    field("Edit8", 136, 70, 49, FontStyle::Size10), // Lorentz read-out
    // Under the caption, what the Lorentz read-out is: the length measured now, L_K.
    label("Label12", "Panel3", 18, 89, 190,
          QT_TRANSLATE_NOOP("FormLayout", "gemessene Länge L_K")),
    scrollBar("ScrollBar3", "Panel2", 766, 168, 169, 10, 300, 70, 1, 1), // pace slider
    label("Label5", "Panel2", 940, 166, 54, nullptr), // a run's length, beside the pace slider
    radio("RadioButton1", 40, QT_TRANSLATE_NOOP("FormLayout", "Balken"), true),
    radio("RadioButton2", 108, QT_TRANSLATE_NOOP("FormLayout", "Rakete")),
    radio("RadioButton3", 168, QT_TRANSLATE_NOOP("FormLayout", "Auto")),
    // The light-path diagram, under the simulation panel on its x axis; shown by "Lichtwege".
    panel("Panel5", nullptr, 8, 432, 1000, 304, SimulationGrey, false),
    {.name = "PaintBox1", .kind = Kind::PaintBox, .parent = "Panel5", .left = 0, .top = 0,
     .width = 1000, .height = 304},
    checkBox("CheckBox1", "Panel5", 8, 248, 170, QT_TRANSLATE_NOOP("FormLayout", "Ort wie gesehen")),
    readout("Edit9", 186, 248, "", "Panel5", 76),    // γ of the shown world
    readout("Edit10", 268, 248, "", "Panel5", 164),  // Doppler factor D of the approaching part
    readout("Edit13", 438, 248, "", "Panel5", 164),  // Doppler factor D of the receding part
    readout("Edit11", 608, 248, "", "Panel5", 180),  // seen image's speed approaching
    readout("Edit12", 794, 248, "", "Panel5", 180),  // seen image's speed receding
    panel("Panel4", nullptr, 8, 8, 1000, 641, ControlGrey), // info screen
    image("Image3", "Panel4", 10, 16, 980, 570, nullptr, true), // info page, drawn at its size
    label("Label3", "Panel4", 848, 616, 145, QT_TRANSLATE_NOOP("FormLayout", "Lehrprogramm SRT")),
    button("Button7", "Panel4", 432, 600, 129, QT_TRANSLATE_NOOP("FormLayout", "Simulation")),
    // Teacher's toolkit: the key moments, the snapshot, the key help (between the thumbnails and
    // the position slider), and the key help over everything.
    button("Button9", "Panel2", 270, 72, 115, QT_TRANSLATE_NOOP("FormLayout", "Moment")),
    button("Button10", "Panel2", 270, 112, 115,
           QT_TRANSLATE_NOOP("FormLayout", "Bild speichern")),
    button("Button11", "Panel2", 270, 152, 115, QT_TRANSLATE_NOOP("FormLayout", "Tasten")),
    // Predict first: hides the seen row and everything that gives it away, until pressed again.
    {.name = "PredictButton", .kind = Kind::Button, .parent = "Panel2", .left = 862, .top = 112,
     .width = 100, .height = 25, .caption = QT_TRANSLATE_NOOP("FormLayout", "Vorhersage"),
     .font = FontStyle::Size10Bold, .checkable = true},
    // Back to the start of the lesson: every setting as the program started, under "Reset".
    button("ResetAllButton", "Panel2", 670, 186, 120,
           QT_TRANSLATE_NOOP("FormLayout", "Alles zurück")),
    // The snapshot's message: over the simulation panel's free top left corner, and over the
    // info screen and the key help too, on a background of its own.
    {.name = "Label6", .kind = Kind::Label, .parent = nullptr, .left = 24, .top = 16,
     .width = 504, .height = 22, .font = FontStyle::Size10Bold, .color = White,
     .hasColor = true, .visible = false},
    {.name = "Panel6", .kind = Kind::Panel, .parent = nullptr, .left = 8, .top = 8,
     .width = 1000, .height = 641, .color = KeyHelpGrey, .hasColor = true, .visible = false},
    {.name = "Label9", .kind = Kind::Label, .parent = "Panel6", .left = 150, .top = 40,
     .width = 190, .height = 580, .font = FontStyle::Size10Bold, .color = White,
     .hasColor = true},
    {.name = "Label10", .kind = Kind::Label, .parent = "Panel6", .left = 350, .top = 40,
     .width = 520, .height = 580, .font = FontStyle::Size10, .color = White, .hasColor = true},
});

} // namespace

std::span<const ControlEntry> FormLayout()
{
    return Layout;
}

} // namespace ui
