// SPDX-License-Identifier: GPL-3.0-or-later
// The window as built: every control, the stacking order on painted pixels, the pictures, the
// fonts and the fit of every text, and the info screen switch.
#include "gui_support.h"

#include "model/appearance.h"
#include "model/readouts.h"

#include "ui/InfoPageDrawing.h"
#include "ui/Language.h"
#include "core/Zoom.h"

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMap>
#include <QElapsedTimer>
#include <QStyleOptionFrame>
#include <QComboBox>
#include <QTextDocument>
#include <QtEndian>

#include <algorithm>
#include <map>

namespace {

// One expected control. It is looked up by object name, and its geometry counts from the parent's
// corner, so a point in the window is the sum of the offsets along the chain: "Start" begins at 8
// + 670 across and 432 + 72 down.
struct ControlRow {
    const char *name;
    const char *parent;
    QRect geometry;
    bool visible; // not hidden by itself (an ancestor may still cover or hide it)
    // nullptr leaves the text unchecked, for controls without a caption and for texts the table
    // does not pin down; "" demands an empty text, as Label6 does.
    const char *caption;
};

// The window right after start-up: the layout, with the views laid out for the bar at its
// start position at v/c 0,8 and the read-outs filled.
const ControlRow controls[] = {
    {"Image4", "Form1", {72, 656, 125, 90}, false, nullptr},
    {"Image7", "Form1", {232, 656, 125, 90}, false, nullptr},
    {"Image8", "Form1", {384, 656, 125, 90}, false, nullptr},
    {"Panel1", "Form1", {8, 8, 1000, 417}, true, nullptr},
    {"Image1", "Panel1", {375, 112, 125, 90}, true, nullptr},
    {"Image2", "Panel1", {125, 224, 375, 90}, true, nullptr},
    {"Shape1", "Panel1", {0, 0, 1, 417}, true, nullptr},
    {"Image5", "Panel1", {500, 224, 125, 90}, false, nullptr},
    {"Image6", "Panel1", {625, 224, 125, 90}, false, nullptr},
    {"Shape4", "Panel1", {0, 100, 1, 317}, false, nullptr},
    {"Shape5", "Panel1", {0, 100, 1, 317}, false, nullptr},
    {"Shape3", "Panel1", {625, 56, 1, 313}, true, nullptr},
    {"Label7", "Panel1", {16, 92, 220, 16}, true, "Ruhelänge L<sub>0</sub>"},
    {"Label8", "Panel1", {16, 204, 400, 16}, true, "gesehen"},
    {"Label11", "Panel1", {16, 4, 400, 32}, false, nullptr}, // the projector mode's caption
    {"ComboBox1", "Panel1", {16, 384, 230, 22}, true, nullptr},
    {"Edit1", "Panel1", {597, 384, 57, 17}, true, "300,0 %"},
    {"Edit2", "Panel1", {540, 44, 57, 17}, true, "100,0 %"},
    {"Edit3", "Panel1", {655, 44, 57, 17}, true, "0,0 %"},
    {"Edit4", "Panel1", {540, 356, 57, 17}, true, "300,0 %"},
    {"Edit5", "Panel1", {655, 356, 57, 17}, true, "0,0 %"},
    {"Edit6", "Panel1", {597, 16, 57, 17}, true, " 100 %"},
    {"RestLengthName", "Panel1", {523, 16, 69, 16}, true, "Ruhelänge"},
    {"RestLeftName", "Panel1", {339, 44, 197, 16}, true, "Ruhelänge links vom Beobachter"},
    {"RestRightName", "Panel1", {717, 44, 206, 16}, true, "Ruhelänge rechts vom Beobachter"},
    {"SeenLeftName", "Panel1", {306, 356, 230, 16}, true, "gesehene Länge links vom Beobachter"},
    {"SeenRightName", "Panel1", {717, 356, 240, 16}, true, "gesehene Länge rechts vom Beobachter"},
    {"SeenLengthName", "Panel1", {489, 384, 103, 16}, true, "gesehene Länge"},
    {"SeenBeyondLeft", "Panel1", {2, 318, 4, 16}, false, nullptr},
    {"SeenBeyondRight", "Panel1", {994, 318, 4, 16}, false, nullptr},
    {"Panel2", "Form1", {8, 432, 1000, 217}, true, nullptr},
    {"Label4", "Panel2", {766, 148, 165, 16}, true, "Simulationsgeschwindigkeit"},
    {"Image9", "Panel2", {192, 24, 70, 50}, true, nullptr},
    {"Image10", "Panel2", {192, 88, 70, 50}, true, nullptr},
    {"Image11", "Panel2", {192, 152, 70, 50}, true, nullptr},
    {"Button2", "Panel2", {766, 112, 75, 25}, true, "Ende"},
    {"Button4", "Panel2", {670, 152, 75, 25}, true, "Reset"},
    {"Button5", "Panel2", {670, 112, 75, 25}, false, "Weiter"},
    {"Button3", "Panel2", {670, 112, 75, 25}, true, "Pause"},
    {"Button1", "Panel2", {670, 72, 75, 25}, true, "Start"},
    {"ScrollBar1", "Panel2", {392, 24, 585, 12}, true, nullptr},
    {"PositionCaption", "Panel2", {392, 6, 300, 16}, true, "Ort des Objekts (Vorderende)"},
    {"Button6", "Panel2", {768, 72, 75, 25}, true, "Info"},
    {"Button8", "Panel2", {862, 72, 100, 25}, true, "Lichtwege"},
    {"Panel3", "Panel2", {392, 72, 217, 105}, true, nullptr},
    {"Label1", "Panel3", {16, 10, 38, 16}, true, "v/c = "},
    {"Label2", "Panel3", {18, 73, 117, 16}, true, "Lorentzkontraktion"},
    {"ScrollBar2", "Panel3", {17, 41, 184, 12}, true, nullptr},
    {"Edit7", "Panel3", {56, 8, 41, 22}, true, "0,8"},
    {"Edit8", "Panel3", {136, 70, 49, 22}, true, "60,0 %"},
    {"Label12", "Panel3", {18, 89, 190, 16}, true, "gemessene Länge L<sub>K</sub>"},
    {"ScrollBar3", "Panel2", {766, 168, 169, 12}, true, nullptr},
    {"Label5", "Panel2", {940, 166, 54, 16}, true, "3,2 s"},
    {"RadioButton1", "Panel2", {104, 40, 73, 17}, true, "Balken"},
    {"RadioButton2", "Panel2", {104, 108, 73, 17}, true, "Rakete"},
    {"RadioButton3", "Panel2", {104, 168, 73, 17}, true, "Auto"},
    {"Panel5", "Form1", {8, 432, 1000, 304}, false, nullptr},
    {"PaintBox1", "Panel5", {0, 0, 1000, 304}, true, nullptr},
    {"CheckBox1", "Panel5", {8, 248, 170, 17}, true, "Ort wie gesehen"},
    {"Edit9", "Panel5", {186, 248, 76, 17}, true, "γ = 1,667"},
    {"Edit10", "Panel5", {268, 248, 164, 17}, true, "D bei Annäherung = 3,00"},
    {"Edit13", "Panel5", {438, 248, 164, 17}, true, "D beim Entfernen = 0,33"},
    {"Edit11", "Panel5", {608, 248, 180, 17}, true, "Bild bei Annäherung: 4,00 c"},
    {"Edit12", "Panel5", {794, 248, 180, 17}, true, "Bild beim Entfernen: 0,44 c"},
    {"Panel4", "Form1", {8, 8, 1000, 641}, true, nullptr},
    {"Image3", "Panel4", {10, 16, 980, 570}, true, nullptr},
    {"Label3", "Panel4", {848, 616, 145, 16}, true, nullptr},
    {"Button7", "Panel4", {432, 600, 129, 25}, true, "Simulation"},
    {"Button9", "Panel2", {270, 72, 115, 25}, true, "Moment"},
    {"Button10", "Panel2", {270, 112, 115, 25}, true, "Bild speichern"},
    {"Button11", "Panel2", {270, 152, 115, 25}, true, "Tasten"},
    {"PredictButton", "Panel2", {862, 112, 100, 25}, true, "Vorhersage"},
    {"ResetAllButton", "Panel2", {670, 186, 120, 25}, true, "Alles zurück"},
    {"Label6", "Form1", {24, 16, 504, 22}, false, ""},
    {"Panel6", "Form1", {8, 8, 1000, 641}, false, nullptr},
    {"Label9", "Panel6", {150, 40, 190, 580}, true, nullptr},
    {"Label10", "Panel6", {350, 40, 520, 580}, true, nullptr},
};

// Buttons, labels and line edits each keep their text under another type, so the casts try them in
// turn. Any other widget gives an empty string, which is why a combo box or a panel needs nullptr
// as its caption in the table.
QString captionOf(const QWidget *w)
{
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    return {};
}

TEST_F(WindowTest, EveryControlAsBuilt)
{
    EXPECT_EQ(form->windowTitle(), "Sichtbarkeit der Quorvanz");
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0x41, 0x41, 0x41));
    EXPECT_FALSE(form->windowIcon().isNull());
    for (const ControlRow &row : controls) {
        SCOPED_TRACE(row.name);
        // findChild searches the whole tree below the form, so a control moved to a wrong panel is
        // still found here and then reported by the parent check.
        auto *w = form->findChild<QWidget *>(row.name);
        // A missing control must end the test here, since the lines below use the pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), row.parent);
        EXPECT_EQ(w->geometry(), row.geometry);
        // isHidden() tells only whether the control itself was hidden. isVisible() would also be
        // false for a control in a hidden panel: Edit9 counts as visible here although its Panel5
        // is hidden.
        EXPECT_EQ(!w->isHidden(), row.visible);
        if (row.caption)
            EXPECT_EQ(captionOf(w), QString::fromUtf8(row.caption));
    }
    // Besides the layout's controls (and the parts Qt builds a combo box of) the window holds
    // only the focus mark, the menu of "Moment" and the rows' scale between the rows.
    auto partOfACombo = [](const QWidget *w) {
        // The walk starts at the parent, so the combo box itself still counts as a control and
        // only what lies inside it, at any depth, is left out.
        for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<const QComboBox *>(p))
                return true;
        return false;
    };
    const QList<QWidget *> all = form->findChildren<QWidget *>();
    // The sum is exact: one widget for each row of the table plus the three named below. A new
    // control needs its own row, or this count fails even when all the rows match.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](QWidget *w) { return !partOfACombo(w); }),
              qsizetype(std::size(controls) + 3))
        << "controls beyond the layout";
    EXPECT_NE(form->findChild<QWidget *>("FocusMark"), nullptr);
    EXPECT_NE(form->findChild<QWidget *>("MomentMenu"), nullptr);
    // The scale must be a child of Panel1, so its position counts from that panel's corner, like
    // that of the views.
    EXPECT_EQ(form->findChild<QWidget *>("RowScale")->parentWidget(), form->Panel1);
}

TEST_F(WindowTest, SliderRangesAndSteps)
{
    // Expected range, start value and steps of one scroll bar; small is the step of an arrow key,
    // large that of a page.
    struct Row {
        QScrollBar *bar;
        int min, max, value, small, large;
    };
    // The bars hold whole numbers, so fractions are scaled: ScrollBar1 counts tenths, 5000
    // standing for the position 500, and ScrollBar2 hundredths of v/c, 80 standing for 0,8.
    for (const Row &r : {Row{form->ScrollBar1, 5000, 9500, 5000, 10, 100},
                         Row{form->ScrollBar2, 30, 90, 80, 1, 1},
                         Row{form->ScrollBar3, 10, 300, 70, 1, 1}}) {
        SCOPED_TRACE(r.bar->objectName().toStdString());
        EXPECT_EQ(r.bar->orientation(), Qt::Horizontal);
        EXPECT_EQ(r.bar->minimum(), r.min);
        EXPECT_EQ(r.bar->maximum(), r.max);
        EXPECT_EQ(r.bar->value(), r.value);
        EXPECT_EQ(r.bar->singleStep(), r.small);
        EXPECT_EQ(r.bar->pageStep(), r.large);
    }
}

TEST_F(WindowTest, RadioButtonsAreOneGroup)
{
    showSimulation();
    EXPECT_TRUE(form->RadioButton1->isChecked());
    // The click goes to the third button while the first is checked, so the first has to clear by
    // itself. Qt does this for radio buttons with the same parent, here Panel2; moving one to
    // another panel would break the group.
    QTest::mouseClick(form->RadioButton3, Qt::LeftButton);
    EXPECT_TRUE(form->RadioButton3->isChecked());
    EXPECT_FALSE(form->RadioButton1->isChecked());
    EXPECT_FALSE(form->RadioButton2->isChecked());
}

TEST_F(WindowTest, ReadoutStyleAndPanelColours)
{
    // These eight fields share one style, with a single exception: Edit8 is the one that is not
    // bold.
    for (QLineEdit *e : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5,
                         form->Edit6, form->Edit7, form->Edit8}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_EQ(e->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(e->font().bold(), e != form->Edit8);
        EXPECT_EQ(e->font().pixelSize(), 13);
    }
    EXPECT_FALSE(form->Edit1->hasFrame());
    // The same grey as the background of the object pictures, so that on this panel the empty part
    // of a picture does not stand out as a rectangle. Change both together.
    EXPECT_EQ(form->Panel1->palette().color(QPalette::Window), QColor(0x66, 0x66, 0x66));
    for (QWidget *p : {form->Panel2, form->Panel3, form->Panel4})
        EXPECT_EQ(p->palette().color(QPalette::Window), QColor(0x4b, 0x4b, 0x4b));
}

// ---- stacking, on painted pixels ----------------------------------------------------------------

TEST_F(WindowTest, InfoScreenCoversBothPanelsAtStart)
{
    const QImage window = grabWindow();
    // Over the real view's place and over "Start": the info page or its grey panel, not the bar
    // or the button.
    EXPECT_EQ(QColor(window.pixel(8 + 10 + 5, 8 + 16 + 5)), QColor(Qt::white));
    // Two pixels inside the corner of "Start": the origin of Panel2 (8, 432) plus the button's
    // (670, 72). The same point lies on the info page, which has to be blank there for white to be
    // the right answer.
    EXPECT_EQ(QColor(window.pixel(8 + 670 + 2, 432 + 72 + 2)), QColor(Qt::white));
}

TEST_F(WindowTest, ObserverLineLiesOverTheViews)
{
    showSimulation();
    // The slider counts tenths, so 7000 is 700. The bar is 125 px long and reaches back from its
    // front to 575, so the line at 625 runs through it.
    form->ScrollBar1->setValue(7000); // front at 700: the line cuts both rows of the object
    QApplication::processEvents();
    const QImage window = grabWindow();
    // Origin of Panel1 in the window; the points below are given in the panel's coordinates.
    const QPoint panel(8, 8);
    const QColor yellow(Qt::yellow);
    // Row 41 is the middle of the bar's black stripe (rows 38 to 44), so without the line on top
    // this pixel would be black, not yellow.
    EXPECT_EQ(QColor(window.pixel(panel + QPoint(625, 112 + 41))), yellow); // over Image1's bar
    EXPECT_EQ(QColor(window.pixel(panel + QPoint(625, 224 + 41))), yellow); // over the split view
    // Next to the line, the bar itself shows.
    EXPECT_EQ(QColor(window.pixel(panel + QPoint(624, 112 + 41))), QColor(Qt::black));
}

TEST_F(WindowTest, ReadoutFieldLiesOverTheLine)
{
    showSimulation();
    // No field meets the line in the layout itself; moved onto it, a field must cover it.
    form->Edit1->move(597, 200);
    // The move has to be handled before the window is grabbed.
    QApplication::processEvents();
    const QImage window = grabWindow();
    // The line at 625 passes under the field, which now spans 597 to 653.
    const QColor atLine(window.pixel(8 + 625, 8 + 200)); // the field's top row, above its text
    EXPECT_NE(atLine, QColor(Qt::yellow));
    // The field has no frame, so its top row shows the plain base colour. This rules out that
    // something other than the line or the field is painted there.
    EXPECT_EQ(atLine, form->Edit1->palette().color(QPalette::Base));
}

TEST_F(WindowTest, InfoButtonsSwitchTheInfoScreen)
{
    EXPECT_TRUE(form->Panel4->isVisible());
    // Button7 lies on the info screen and leaves it, Button6 lies on Panel2 and brings it back.
    QTest::mouseClick(form->Button7, Qt::LeftButton);
    EXPECT_FALSE(form->Panel4->isVisible());
    EXPECT_TRUE(form->Panel1->isVisible());
    QTest::mouseClick(form->Button6, Qt::LeftButton);
    EXPECT_TRUE(form->Panel4->isVisible());
    // Being visible does not prove that the panel lies on top. The white pixel of the page shows
    // that it covers the views again.
    const QImage window = grabWindow();
    EXPECT_EQ(QColor(window.pixel(8 + 10 + 5, 8 + 16 + 5)), QColor(Qt::white));
}

// ---- pictures -----------------------------------------------------------------------------------

struct BmpHeader {
    int width, height, bits, compression;
};

// Reads the header bytes of the file itself, because a loaded QImage no longer tells how the file
// was stored. A file that cannot be opened, is too short or does not start with "BM" gives all
// zeros, so the size checks of the caller fail.
BmpHeader readHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // 54 bytes are the 14 of the file header and the 40 of the info header after it.
    const QByteArray b = file.read(54);
    if (b.size() < 54 || b.left(2) != "BM")
        return {};
    // BMP numbers are little-endian on every platform. Reading them byte by byte also avoids
    // trouble with alignment, as the 32-bit fields start at offsets such as 18.
    auto at32 = [&b](int i) { return qFromLittleEndian<qint32>(b.constData() + i); };
    auto at16 = [&b](int i) { return qFromLittleEndian<qint16>(b.constData() + i); };
    // The height is signed: a bitmap stored from the top down has a negative one, so the expected
    // 90 also asks for the usual order from the bottom up.
    return {at32(18), at32(22), at16(28), at32(30)};
}

// One picture in the resources, with the size and the background that both the file and the loaded
// image must have.
struct PictureRow {
    const char *resource;
    const char *store; // the image that holds it
    int width, height;
    // Without an alpha byte; a pixel read from an image carries one and has to be masked with
    // 0xffffff before the two are compared.
    QRgb background;
};

const PictureRow pictures[] = {
    {":/assets/bar.bmp", "Image4", 125, 90, 0x666666},
    {":/assets/rocket.bmp", "Image7", 125, 90, 0x666666},
    {":/assets/car.bmp", "Image8", 125, 90, 0x666666},
    {":/assets/bar_thumb.bmp", "Image9", 70, 50, 0x666666},
    {":/assets/rocket_thumb.bmp", "Image10", 70, 50, 0x666666},
    {":/assets/car_thumb.bmp", "Image11", 70, 50, 0x666666},
};

TEST_F(WindowTest, PicturesAreUncompressed24BitBitmapsOfTheirSize)
{
    for (const PictureRow &row : pictures) {
        SCOPED_TRACE(row.resource);
        const BmpHeader h = readHeader(row.resource);
        EXPECT_EQ(h.width, row.width);
        EXPECT_EQ(h.height, row.height);
        EXPECT_EQ(h.bits, 24);
        EXPECT_EQ(h.compression, 0);
        // Two things are checked in each round: the file in the resources, and the bitmap that the
        // window really holds in the control named by store.
        const QImage &shown = form->findChild<platform::Picture *>(row.store)->bitmap();
        // Has to stop the test on a wrong size, because the corners below are computed from the
        // expected size and would lie outside a smaller image.
        ASSERT_EQ(shown.size(), QSize(row.width, row.height));
        for (QPoint corner : {QPoint(0, 0), QPoint(row.width - 1, 0), QPoint(0, row.height - 1),
                              QPoint(row.width - 1, row.height - 1)})
            EXPECT_EQ(shown.pixel(corner) & 0xffffff, row.background) << corner.x() << ","
                                                                       << corner.y();
    }
}

// The object's ends are the picture's ends: each object reaches both its left and right edge.
TEST_F(WindowTest, ObjectPicturesReachBothEdges)
{
    for (platform::Picture *store : {form->Image4, form->Image7, form->Image8}) {
        SCOPED_TRACE(store->objectName().toStdString());
        const QImage &image = store->bitmap();
        // First and last column of a picture 125 px wide. An empty column at either end would make
        // the object shorter than the length the views work with.
        for (int column : {0, 124}) {
            bool drawn = false;
            // One pixel in any row is enough; the shape may touch the edge at a single point.
            for (int y = 0; y < 90; ++y)
                drawn = drawn || (image.pixel(column, y) & 0xffffff) != 0x666666;
            EXPECT_TRUE(drawn) << "column " << column;
        }
    }
}

TEST_F(WindowTest, BarRowsAreExact)
{
    const QImage &bar = form->Image4->bitmap();
    for (int y = 0; y < 90; ++y) {
        // The bar is 13 rows high: three white, seven black, three white. Its middle is row 41,
        // the row where the stacking tests take their pixels.
        const QRgb expected = y >= 35 && y <= 37   ? 0xffffff
                              : y >= 38 && y <= 44 ? 0x000000
                              : y >= 45 && y <= 47 ? 0xffffff
                                                   : 0x666666;
        // The assertion ends the test at the first wrong pixel; otherwise a wrong picture could
        // report up to 125 · 90 = 11250 failures.
        for (int x = 0; x < 125; ++x)
            ASSERT_EQ(bar.pixel(x, y) & 0xffffff, expected) << x << "," << y;
    }
    EXPECT_EQ(form->Image1->bitmap(), bar);
    // Image2 is 375 px wide in the layout but holds the same bitmap of 125 px. The seen length of
    // 300 % therefore lies in the control's geometry, not in a stretched copy of the picture.
    EXPECT_EQ(form->Image2->bitmap(), bar);
}

// The window's icon: the bar passing the yellow observer line, at rest above (equal halves) and
// as seen below (the rear half stretched, the front half shortened). A stretch s and a shrink
// 1/s leave the product of the two halves as it is at rest.
TEST_F(WindowTest, IconIs32x32In16ColoursAndShowsTheBarPassingTheObserverLine)
{
    const BmpHeader h = readHeader(":/assets/icon.bmp");
    EXPECT_EQ(h.width, 32);
    EXPECT_EQ(h.height, 32);
    // Four bits per pixel are the 16 colours. This has to be read from the file, since the
    // conversion below turns the icon into 32 bits.
    EXPECT_EQ(h.bits, 4);
    const QImage icon = QImage(":/assets/icon.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // Searches the middle row from the left for the first yellow pixel; -1 stands for not found.
    // Column 0 is refused as well, as it would leave no room for a rear half.
    int line = -1;
    for (int x = 0; x < 32 && line < 0; ++x)
        if ((icon.pixel(x, 16) & 0xffffff) == 0xffff00)
            line = x;
    ASSERT_GT(line, 0) << "no yellow observer line across the middle";
    // Pixels of each colour left and right of the line, in the row of a bar.
    struct Halves {
        int rear = 0, front = 0;
    };
    QMap<QRgb, Halves> halves; // by colour: 0xc0c0c0 at rest, 0xffffff as seen
    for (int y = 0; y < 32; ++y) {
        // The line is yellow from row 2 to row 29, with two black rows above and below it.
        ASSERT_EQ(icon.pixel(line, y) & 0xffffff, y < 2 || y >= 30 ? 0x000000u : 0xffff00u) << y;
        // Counts for this row alone, by colour.
        QMap<QRgb, Halves> row;
        for (int x = 0; x < 32; ++x) {
            const QRgb c = icon.pixel(x, y) & 0xffffff;
            ASSERT_TRUE(c == 0x000000 || c == 0xffffff || c == 0xc0c0c0 || c == 0xffff00) << x << "," << y;
            // Left of the line is the rear, right of it the front. The line's own column never
            // counts, as the check above allows only yellow or black there.
            if (c == 0xffffff || c == 0xc0c0c0)
                ++(x < line ? row[c].rear : row[c].front);
        }
        // A later row of the same colour replaces the earlier one, so the result is the length of
        // a bar in pixels and not its area. This relies on all rows of a bar being equally long.
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            halves[it.key()] = it.value();
    }
    // A colour that does not occur gives zeros here, and the next check then fails for the bar at
    // rest.
    const Halves rest = halves.value(0xc0c0c0), seen = halves.value(0xffffff);
    EXPECT_GT(rest.rear, 0);
    EXPECT_EQ(rest.rear, rest.front);
    EXPECT_GT(seen.rear, rest.rear) << "the rear half is not stretched";
    EXPECT_LT(seen.front, rest.front) << "the front half is not shortened";
    // For example, halves of 6 and 6 with s = 2 would become 12 and 3, and both products are 36.
    // In whole pixels this holds exactly only if the resting half can be divided by s.
    EXPECT_EQ(seen.rear * seen.front, rest.rear * rest.front);
}

// ---- fonts and the fit of every text ------------------------------------------------------------

TEST_F(WindowTest, FontFamilyIsInstalled)
{
    // QFontInfo names the font that Qt really found, while form->font() would only repeat the
    // requested family. A missing font shows up here as its substitute.
    EXPECT_EQ(QFontInfo(form->font()).family(), "Liberation Sans");
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(form->Button1->font()).family(), "Liberation Sans");
    EXPECT_TRUE(form->Button1->font().bold());
    EXPECT_TRUE(form->Label1->font().bold());
    EXPECT_FALSE(form->Label2->font().bold());
}

// Width and height that a text may take inside a line edit.
QSize textRoom(QLineEdit *edit)
{
    // Asks the style for the area of the contents in the way a line edit does, so the room follows
    // the style, the frame and the current size of the field.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // A field without a frame must report a line width of 0, or the style would take off a border
    // that is not drawn.
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
    QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    r = r.marginsRemoved(edit->textMargins());
    return {r.width() - 2 * 2, r.height() - 2 * 1}; // QLineEdit's own margins: 2 and 1 px
}

// Every text a read-out field can show: all speeds, all positions of the position slider.
std::map<QLineEdit *, QStringList> everyReadoutText(TForm1 &f)
{
    std::map<QLineEdit *, QStringList> texts;
    // The range of ScrollBar2, 61 speeds.
    for (int speed = 30; speed <= 90; ++speed) {
        // This part sets the model directly and leaves the window alone. The speed has to come
        // first, because both the speed text and the read-outs for each position are taken from
        // the model's current state.
        model::SetSpeed(speed);
        texts[f.Edit7] << QString::fromStdString(model::FormatBeta(model::Beta));
        // Tenths again, as on the slider: 901 positions from 500 to 950 for each speed, and so
        // 54961 texts for each of these fields.
        for (int tenth = 5000; tenth <= 9500; tenth += 5) {
            model::UpdateApparentPosition(tenth / 10.0);
            const model::ReadoutTextSet t = model::ReadoutTexts();
            texts[f.Edit1] << QString::fromStdString(t.apparentLength);
            texts[f.Edit2] << QString::fromStdString(t.realLeft);
            texts[f.Edit3] << QString::fromStdString(t.realRight);
            texts[f.Edit4] << QString::fromStdString(t.apparentLeft);
            texts[f.Edit5] << QString::fromStdString(t.apparentRight);
            texts[f.Edit8] << QString::fromStdString(t.lorentz);
        }
    }
    // Edit6 adds just the text it shows at this moment.
    texts[f.Edit6] << f.Edit6->text();
    // The diagram's read-outs, as the window writes them, at every speed in every world.
    for (int world : {0, 1, 2}) {
        f.ComboBox1->setCurrentIndex(world);
        for (int speed = 30; speed <= 90; ++speed) {
            // Here the texts come from the window itself. They are read right after setValue
            // without running the event loop, so the window has to write them while it handles the
            // slider's signal.
            f.ScrollBar2->setValue(speed);
            for (QLineEdit *e : {f.Edit9, f.Edit10, f.Edit13, f.Edit11, f.Edit12})
                texts[e] << e->text();
        }
    }
    // Only the world goes back to the first entry. The speed slider stays at 90, so a test that
    // calls this can no longer count on the start state.
    f.ComboBox1->setCurrentIndex(0);
    return texts;
}

// The window in each language: German (the source) and English; at k = 1, and for the fit of
// the texts also at k = 1.5 and 2, where every font is drawn at its zoomed size.
struct LanguageAndZoom {
    ui::Language language;
    // Zoom factor; 1 is the design size.
    double k;
};

// Runs each TEST_P below once for every pair of language and zoom, six in all over the two lists.
// Texts are therefore compared by language, and sizes must hold at every zoom.
class InEachLanguage : public WindowTest, public ::testing::WithParamInterface<LanguageAndZoom> {
protected:
    void SetUp() override
    {
        // Comes before the base class's SetUp, so that the window is prepared in this language. If
        // the switch fails, the body of the test does not run, and German texts cannot pass for
        // English ones.
        ASSERT_TRUE(ui::UseLanguage(GetParam().language));
        WindowTest::SetUp();
        if (GetParam().k != 1) {
            // The zoom is not set directly but follows from the window's size, so the design size
            // is scaled by k.
            form->resize(core::ToScreen(GetParam().k, core::DesignWidth),
                         core::ToScreen(GetParam().k, core::DesignHeight));
            // Lets the window handle the new size before its zoom is read.
            QApplication::processEvents();
            // Without the exact zoom, the tests would measure the fonts at another size than their
            // name says.
            ASSERT_DOUBLE_EQ(form->zoom(), GetParam().k);
        }
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        // The language belongs to the whole program and outlasts the window. The tests on plain
        // WindowTest expect German, whatever ran before them.
        ui::UseLanguage(ui::Language::German);
    }
    bool english() const { return GetParam().language == ui::Language::English; }
};

INSTANTIATE_TEST_SUITE_P(Languages, InEachLanguage,
                         ::testing::Values(LanguageAndZoom{ui::Language::German, 1},
                                           LanguageAndZoom{ui::Language::English, 1}),
                         [](const auto &info) {
                             // These names become part of the test names, where they must be
                             // unique within the suite and may hold only letters, digits and
                             // underscores.
                             return info.param.language == ui::Language::German ? "German"
                                                                                 : "English";
                         });

INSTANTIATE_TEST_SUITE_P(LanguagesZoomed, InEachLanguage,
                         ::testing::Values(LanguageAndZoom{ui::Language::German, 1.5},
                                           LanguageAndZoom{ui::Language::English, 1.5},
                                           LanguageAndZoom{ui::Language::German, 2},
                                           LanguageAndZoom{ui::Language::English, 2}),
                         [](const auto &info) {
                             // The std::string is needed for the + below, since two plain literals
                             // cannot be joined that way. The factor 1.5 is written 1_5 because a
                             // dot is not allowed in a test name.
                             return std::string(info.param.language == ui::Language::German
                                                    ? "German"
                                                    : "English")
                                    + (info.param.k == 2 ? "_k2" : "_k1_5");
                         });

TEST_P(InEachLanguage, EveryReadoutTextFitsItsField)
{
    for (const auto &[edit, texts] : everyReadoutText(*form)) {
        SCOPED_TRACE(edit->objectName().toStdString());
        // Font and room are both taken from the field as it stands now, so at k = 2 the enlarged
        // text is compared with the enlarged field.
        const QFontMetrics metrics(edit->font());
        const QSize room = textRoom(edit);
        EXPECT_LE(metrics.height(), room.height());
        // Widest in pixels, not in characters: the font is proportional, so a shorter text can
        // need more room. If the widest one fits, the others do too.
        const auto widest = *std::max_element(texts.begin(), texts.end(), [&](auto &a, auto &b) {
            return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
        });
        EXPECT_LE(metrics.horizontalAdvance(widest), room.width()) << widest.toStdString();
    }
}

TEST_P(InEachLanguage, EveryCaptionFitsItsControl)
{
    // Finds the labels on hidden panels as well, so the captions of the other modes are checked
    // without switching to them.
    for (QLabel *label : form->findChildren<QLabel *>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QFontMetrics m(label->font());
        const QStringList lines = label->text().split('\n'); // the key help has many
        // A caption with a subscript (L<sub>K</sub>) is as wide as it is drawn, not its tags.
        auto width = [&](const QString &line) {
            // Both returns must have the same type for the lambda, hence the double; idealWidth()
            // gives a qreal.
            if (!Qt::mightBeRichText(line))
                return double(m.horizontalAdvance(line));
            QTextDocument drawn;
            drawn.setDefaultFont(label->font());
            // A QTextDocument has a margin of its own by default, which would be added to the
            // width of the text.
            drawn.setDocumentMargin(0);
            drawn.setHtml(line);
            return drawn.idealWidth();
        };
        for (const QString &line : lines)
            EXPECT_LE(width(line), label->width()) << line.toStdString();
        // Every line but the last takes the full line spacing and the last only its height. A
        // caption of one line thus needs just m.height().
        EXPECT_LE(m.lineSpacing() * (lines.size() - 1) + m.height(), label->height());
    }
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        SCOPED_TRACE(button->objectName().toStdString());
        const QFontMetrics m(button->font());
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
        // The style keeps its margin on both sides of the text, so it counts twice.
        EXPECT_LE(m.horizontalAdvance(button->text()) + 2 * margin, button->width());
        EXPECT_LE(m.height() + 4, button->height());
    }
    for (QRadioButton *radio : form->findChildren<QRadioButton *>()) {
        SCOPED_TRACE(radio->objectName().toStdString());
        const QFontMetrics m(radio->font());
        // The text starts only after the round mark and the gap next to it, and both widths come
        // from the style.
        const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                              + radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        EXPECT_LE(indicator + m.horizontalAdvance(radio->text()), radio->width());
        EXPECT_LE(m.height(), radio->height());
    }
}

// The captions, the number texts and the info page follow the language.
TEST_P(InEachLanguage, TextsAndNumbersInTheLanguage)
{
    // The local variable hides the method of the same name even in its own initialiser, so this->
    // is needed to reach the method.
    const bool english = this->english();
    EXPECT_EQ(form->Button2->text(), english ? "Quit" : "Ende");
    EXPECT_EQ(form->Button5->text(), english ? "Continue" : "Weiter");
    EXPECT_EQ(form->Label2->text(), english ? "Lorentz contraction" : "Lorentzkontraktion");
    EXPECT_EQ(form->RadioButton1->text(), english ? "Bar" : "Balken");
    EXPECT_EQ(form->windowTitle(), "Sichtbarkeit der Quorvanz"); // the program's name stays
    // The decimal sign has to change along with the words, in the fields as well as on the info
    // page below.
    EXPECT_EQ(form->Edit7->text(), english ? "0.8" : "0,8");
    EXPECT_EQ(form->Edit1->text(), english ? "300.0 %" : "300,0 %");
    // The name that a screen reader gets for the field must follow the language too, though it is
    // not seen in the window.
    EXPECT_EQ(form->Edit4->accessibleName(),
              english ? "seen length left of the observer"
                      : "gesehene Länge links vom Beobachter");
    const QString page = form->Image3->accessibleDescription();
    EXPECT_TRUE(page.contains(english ? "β = v/c = 0.8" : "β = v/c = 0,8")) << page.toStdString();
    EXPECT_TRUE(page.contains(english ? "L left" : "L links")) << page.toStdString();
}

// The info page is drawn in the language, fits its area with a margin, on white.
TEST_P(InEachLanguage, InfoPageFitsItsArea)
{
    // Drawn at the design size of Image3, whatever the zoom of the window, so the limits below
    // hold for all six runs.
    const ui::InfoPageDrawing page = ui::DrawInfoPage();
    ASSERT_EQ(page.image.size(), QSize(980, 570));
    // The page is 570 high, so both columns have to end at least 10 px above its lower edge.
    EXPECT_LE(page.leftBottom, 560);
    EXPECT_LE(page.rightBottom, 560);
    EXPECT_LE(page.widestFormula, 454);
    // One fixed format, so that the pixels can be compared with plain RGB values.
    const QImage image = page.image.convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (x < 8 || x >= image.width() - 8 || y < 8 || y >= image.height() - 8)
                ASSERT_EQ(image.pixel(x, y) & 0xffffff, 0xffffffu) << x << "," << y;
    // The window's own copy has to match the screen's pixels one to one: a control of 1960 × 1140
    // at a pixel ratio of 1 needs a bitmap of just that size, not the page of 980 × 570 scaled up.
    EXPECT_EQ(form->Image3->bitmap().size(), form->Image3->size() * form->devicePixelRatioF());
}

// A translation that cannot be loaded leaves every text German, never empty.
TEST_F(WindowTest, BrokenTranslationLeavesGerman)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath("quorvanz_en.qm");
    QFile file(broken);
    // Nothing shared has been changed yet, so the test may stop here without having to restore
    // anything.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a translation");
    // Closing writes the buffered bytes out before the loader opens the file.
    file.close();
    // The path is shared by the whole program. It is put back at the end, and the checks in
    // between are EXPECTs, because a failing ASSERT would leave the test before that.
    const QString saved = ui::EnglishTranslationPath;
    // Two ways to fail: a file that exists but holds no translation, and one that was never
    // created, as filePath() only builds the name.
    for (const QString &path : {broken, dir.filePath("missing.qm")}) {
        SCOPED_TRACE(path.toStdString());
        ui::EnglishTranslationPath = path;
        EXPECT_FALSE(ui::UseLanguage(ui::Language::English));
        // A new window, built after the failed switch. The fixture's form was made before it and
        // would prove nothing.
        TForm1 english;
        EXPECT_EQ(english.Button2->text(), "Ende");
        EXPECT_EQ(english.Label4->text(), "Simulationsgeschwindigkeit");
    }
    ui::EnglishTranslationPath = saved;
    ui::UseLanguage(ui::Language::German);
}

} // namespace

namespace {

TEST_F(WindowTest, FocusIsOnStartAndNeverOnAReadout)
{
    QApplication::setActiveWindow(form.get());
    // Qt reports a focus widget only while one of the program's windows is active, so the test has
    // to wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // On the info screen the focus is on the one control there; "Start" lies covered.
    EXPECT_EQ(QApplication::focusWidget(), form->Button7);
    // Leaving the info screen must hand the focus on, since the button that had it disappears with
    // the screen.
    QTest::mouseClick(form->Button7, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->Button1);
    for (QLineEdit *e : form->findChildren<QLineEdit *>())
        EXPECT_EQ(e->focusPolicy(), Qt::NoFocus) << e->objectName().toStdString();
}

} // namespace

namespace {

// A screen reader reads the info page's words, the same that the picture shows, its symbols by
// their letters (L with a subscript K: "L K", never an underscore).
TEST_F(WindowTest, InfoPageReachesScreenReaders)
{
    // Asks for the accessible interface, the way a screen reader gets at the control, rather than
    // for the properties of the widget.
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(form->Image3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->text(QAccessible::Name), "Ist die relativistische Längenkontraktion sichtbar?");
    const QString words = page->text(QAccessible::Description);
    EXPECT_TRUE(words.contains("Ein Objekt der Ruhelänge L 0")) << words.toStdString();
    // The page is worked out for the start speed: √(1 − 0,8²) = √0,36 = 0,6.
    EXPECT_TRUE(words.contains("L K = L 0 · √(1 − β²) = 0,6 · L 0")) << words.toStdString();
    EXPECT_FALSE(words.contains('_')) << words.toStdString();
}

// Changes between two display frames are painted together, and the last one is never lost.
TEST_F(WindowTest, WindowPaintsAtMostOncePerFrame)
{
    showSimulation();
    // Lets the paints caused by the switch run out, so that they are not counted below.
    QTest::qWait(100);
    // Counts the paint events of the field and keeps the text it had at each. A filter sees the
    // event before the field does, so this is the text about to be painted.
    struct PaintCounter : QObject {
        int paints = 0;
        QString lastPainted;
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            if (e->type() == QEvent::Paint) {
                ++paints;
                // The cast holds because the filter is installed on Edit1 alone.
                lastPainted = static_cast<QLineEdit *>(watched)->text();
            }
            // False passes the event on; with true the field would never be painted.
            return false;
        }
    } counter;
    form->Edit1->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    int changes = 0;
    while (clock.elapsed() < 100) {
        // Each change writes a new number, so the text last painted tells exactly which change
        // reached the screen.
        form->Edit1->setText(QString::number(++changes));
        QApplication::processEvents();
    }
    // After 100 ms the limit is 10 + 2 = 12 paints. The time really elapsed is used, as the last
    // turn of the loop can run over.
    const int framesAtMost = int(clock.elapsed() / 10) + 2; // frames are >= 10 ms apart here
    // Guards the next check: on a slow machine with only a few changes, a window that paints on
    // every change would stay below the limit as well.
    EXPECT_GT(changes, 2 * framesAtMost) << "too few changes to tell";
    EXPECT_LE(counter.paints, framesAtMost);
    // The loop can end between two frames, with the last change still waiting for its paint. The
    // paints were compared before this pause, so a late one does not count against the limit.
    QTest::qWait(100);
    EXPECT_EQ(counter.lastPainted, QString::number(changes)) << "the last change was never painted";
}

} // namespace
