// SPDX-License-Identifier: GPL-3.0-or-later
// The classroom display: the window at k = 1, 1.5 and 2, fitted to a 1024 × 768 screen, at its
// minimum size, and at a fixed zoom. Every control at its zoomed place and inside the window, no
// gap at the observer line, the read-outs against what is drawn, the info page drawn sharp at its
// size, and the display's keys.
#include "gui_support.h"

#include "model/appearance.h"
#include "platform/picture.h"
#include "ui/FormLayout.h"
#include "ui/InfoPageDrawing.h"
#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <QWindow>

#include <cmath>
#include <ostream>

namespace {

struct ZoomRow {
    const char *what;
    QSize window;
    double wanted; // core::FitWindow or a fixed factor
    double k;
    QPoint origin; // the design area's top left corner in the window
    QRect start;   // where "Start" lies in the window
    QRect line;    // where the observer line lies in the window
};

void PrintTo(const ZoomRow &r, std::ostream *os) { *os << r.what; }

// "Start" is at (678, 504, 75, 25) and the observer line at (633, 64, 1, 313) in the design area.
const ZoomRow zoomRows[] = {
    {"k1", {1016, 657}, core::FitWindow, 1.0, {0, 0}, {678, 504, 75, 25}, {633, 64, 1, 313}},
    {"k1_centred", {1180, 889}, 1.0, 1.0, {82, 116}, {760, 620, 75, 25}, {715, 180, 1, 313}},
    {"k1_5", {1524, 986}, core::FitWindow, 1.5, {0, 0}, {1017, 756, 113, 38}, {950, 96, 1, 470}},
    {"k2", {2032, 1314}, core::FitWindow, 2.0, {0, 0}, {1356, 1008, 150, 50}, {1266, 128, 2, 626}},
    {"fit_1024x768", {1024, 768}, core::FitWindow, 1024.0 / 1016, {0, 53}, {683, 561, 76, 25},
     {638, 118, 1, 315}},
    {"minimum_size", {508, 328}, core::FitWindow, 0.5, {0, 0}, {339, 252, 37, 12},
     {316, 32, 1, 156}},
    {"fixed_2_does_not_fit", {1180, 889}, 2.0, 1180.0 / 1016, {0, 63}, {787, 648, 88, 29},
     {735, 137, 1, 364}},
};

class ZoomTable : public WindowTest, public ::testing::WithParamInterface<ZoomRow> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->setZoom(GetParam().wanted);
        form->resize(GetParam().window);
        QApplication::processEvents();
        ASSERT_EQ(form->size(), GetParam().window);
    }
    QRect inWindow(const QWidget *w) const
    {
        return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    }
    double k() const { return GetParam().k; }
};

INSTANTIATE_TEST_SUITE_P(Zooms, ZoomTable, ::testing::ValuesIn(zoomRows),
                         [](const auto &info) { return std::string(info.param.what); });

// A control's place in the design area, from the layout table.
QRect designRect(const char *name)
{
    QRect r;
    for (const char *n = name; n;) {
        for (const ui::ControlEntry &e : ui::FormLayout())
            if (QLatin1String(e.name) == QLatin1String(n)) {
                r = r.isNull() ? QRect(e.left, e.top, e.width, e.height)
                               : r.translated(e.left, e.top);
                n = e.parent;
                break;
            }
    }
    return r;
}

TEST_P(ZoomTable, EveryControlAtItsZoomedPlace)
{
    EXPECT_DOUBLE_EQ(form->zoom(), k());
    EXPECT_EQ(inWindow(form->Panel1).topLeft(), GetParam().origin + QPoint(core::ToScreen(k(), 8),
                                                                          core::ToScreen(k(), 8)));
    EXPECT_EQ(inWindow(form->Button1), GetParam().start);
    EXPECT_EQ(inWindow(form->Shape3), GetParam().line);
    // Every control of the layout, however deep it sits, where its design place maps directly.
    for (const ui::ControlEntry &e : ui::FormLayout()) {
        const QString name = QString::fromLatin1(e.name);
        if (name == "Image1" || name == "Image2" || name == "Image5" || name == "Image6")
            continue; // the views follow the object (below)
        SCOPED_TRACE(e.name);
        const QWidget *w = form->findChild<QWidget *>(name);
        if (name.endsWith("Name")) // a read-out's name: as wide as its words, within its place
            EXPECT_TRUE(form->onScreen(designRect(e.name)).contains(inWindow(w)));
        else
            EXPECT_EQ(inWindow(w), form->onScreen(designRect(e.name)));
        if (w->isVisible()) { // shown (the diagram panel's controls only with the diagram)
            EXPECT_TRUE(form->rect().contains(inWindow(w))) << "off the window";
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << "off its parent";
        }
    }
    // The fonts at the zoomed size, never larger than the text was made to fit.
    EXPECT_EQ(form->font().pixelSize(), core::FontPixels(k(), 11));
    EXPECT_EQ(form->Button1->font().pixelSize(), core::FontPixels(k(), 13));
    EXPECT_LE(form->Button1->font().pixelSize(), 13 * k());
}

// The split view's halves meet on the observer line; the line lies over them; on either side of
// it the object shows, never the panel between.
TEST_P(ZoomTable, NoGapAtTheObserverLine)
{
    showSimulation();
    for (int slider : {6600, 7000, 7400}) {
        SCOPED_TRACE(slider);
        form->ScrollBar1->setValue(slider);
        QApplication::processEvents();
        ASSERT_TRUE(form->Image5->isVisible() && form->Image6->isVisible());
        const QRect rear = inWindow(form->Image5), front = inWindow(form->Image6);
        const QRect line = inWindow(form->Shape3);
        EXPECT_EQ(rear.right() + 1, line.left());
        EXPECT_EQ(front.left(), line.left());
        EXPECT_EQ(rear.top(), front.top());
        // The bar's black rows (38 to 44 of its 90) at the apparent row.
        const int y = form->onScreen(QRect(8, 8 + 224 + 41, 1, 1)).top();
        const QImage window = grabWindow();
        EXPECT_EQ(QColor(window.pixel(line.left(), y)), QColor(Qt::yellow));
        EXPECT_EQ(QColor(window.pixel(line.left() - 1, y)), QColor(Qt::black));
        EXPECT_EQ(QColor(window.pixel(line.right() + 1, y)), QColor(Qt::black));
    }
}

// The apparent length on screen is k times the length drawn in design pixels, within one screen
// pixel; and that length is the read-out's (to its rounding to a pixel and to 0,1 %).
TEST_P(ZoomTable, ReadoutsMatchTheDrawing)
{
    showSimulation();
    auto percent = [](const QLineEdit *e) {
        return e->text().remove(QLatin1Char('%')).replace(QLatin1Char(','), QLatin1Char('.'))
            .trimmed().toDouble();
    };
    for (int slider : {5000, 6000, 6800, 7300, 7600, 9000}) {
        SCOPED_TRACE(slider);
        form->ScrollBar1->setValue(slider);
        QApplication::processEvents();
        const bool split = form->Image5->isVisible();
        const core::ViewGeometry g = core::ComputeViewGeometry();
        const int drawnDesign = split ? g.leftWidth + g.rightWidth : g.apparentWidth;
        const int drawnScreen = split ? form->Image5->width() + form->Image6->width()
                                      : form->Image2->width();
        EXPECT_LE(std::abs(drawnScreen - k() * drawnDesign), 1.0);
        if (!split)
            EXPECT_LE(std::abs(drawnDesign - percent(form->Edit1) * 1.25), 0.5 + 0.0625);
        EXPECT_LE(std::abs(form->Image1->width() - k() * 125), 1.0);
    }
}

// Rows of ink that repeat the row above: a bitmap stretched by nearest pixel repeats rows by the
// stretch; letters drawn at their size hardly ever do.
double repeatedInkRows(const QImage &image)
{
    int ink = 0, repeated = 0;
    for (int y = 1; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const auto *above = reinterpret_cast<const QRgb *>(image.constScanLine(y - 1));
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = (row[x] & 0xffffff) != 0xffffff;
        if (!inked)
            continue;
        ++ink;
        repeated += std::equal(row, row + image.width(), above);
    }
    return ink ? double(repeated) / ink : 0;
}

TEST_P(ZoomTable, InfoPageIsDrawnSharpAtItsSize)
{
    // In device pixels: on a high-density screen the page is drawn at k times the device pixel
    // ratio.
    const QImage &page = form->Image3->bitmap();
    const qreal ratio = form->devicePixelRatioF();
    const double scale = k() * ratio;
    ASSERT_EQ(page.size(), form->Image3->size() * ratio);
    // Shown pixel for pixel: the window shows the page's own pixels.
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect at(inWindow(form->Image3).topLeft() * ratio, page.size());
    EXPECT_EQ(window.copy(at), page.convertToFormat(QImage::Format_RGB32));
    // The rule under the heading (page y 46, one page pixel) is whole rows of black.
    const int ruleTop = core::ToScreen(scale, 46), ruleBottom = core::ToScreen(scale, 47);
    const int x = core::ToScreen(scale, 490);
    for (int y = ruleTop - 2; y < ruleBottom + 2; ++y) {
        const bool inRule = y >= ruleTop && y < ruleBottom;
        if (inRule)
            EXPECT_EQ(qGray(page.pixel(x, y)), 0) << y;
        else
            EXPECT_GT(qGray(page.pixel(x, y)), 200) << y;
    }
    const double drawn = repeatedInkRows(page);
    const double stretched =
        repeatedInkRows(platform::ScaleNearest(ui::DrawInfoPage().image, page.width(), page.height()));
    // Measured: drawn 0.08 to 0.09 at every k; stretched 0.39 at k = 1.5 and 0.54 at k = 2.
    if (scale >= 1.5) {
        EXPECT_GT(stretched, 0.3); // the fault this guards against, as a stretched page shows it
        EXPECT_LT(drawn, 0.15);
    }
}

TEST_F(WindowTest, MinimumSizeIsTheDesignAreaAtHalf)
{
    EXPECT_EQ(form->minimumSize(), QSize(508, 328));
    form->resize(300, 200);
    QApplication::processEvents();
    EXPECT_GE(form->width(), 508);
    EXPECT_GE(form->height(), 328);
    EXPECT_DOUBLE_EQ(form->zoom(), 0.5);
}

// Ctrl+0 switches between the zoom that fills the window and pixel for pixel, centred; F11
// switches full screen on and off, and Escape leaves it. They act on the info screen and on the
// simulation alike.
TEST_F(WindowTest, DisplayKeys)
{
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->resize(1920, 1080);
    QApplication::processEvents();
    const double fit = 1080.0 / 657;
    EXPECT_DOUBLE_EQ(form->zoom(), fit);
    auto key = [this](Qt::Key k, Qt::KeyboardModifiers mods) {
        QTest::keyClick(form->windowHandle(), k, mods);
        QApplication::processEvents();
    };
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->zoom(), 1.0);
    EXPECT_EQ(form->Panel1->pos(), QPoint(452 + 8, 211 + 8));
    showSimulation();
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(form->zoom(), fit);
    EXPECT_EQ(form->Panel1->pos(), QPoint(125 + 13, 13));
    EXPECT_FALSE(form->isFullScreen());
    key(Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(form->isFullScreen());
    key(Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(form->isFullScreen());
    // Escape leaves full screen, and out of it leaves the window as it is.
    key(Qt::Key_F11, Qt::NoModifier);
    key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(form->isFullScreen());
    key(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_DOUBLE_EQ(form->zoom(), fit);
}

} // namespace

// The first frame's info page, drawn beside the building of the window for the size it will
// have: taken where the window is shown at that size, exactly as drawn there; drawn afresh where
// the window comes up at another size.
TEST(PreparedInfoPage, TakenAtItsSizeAndDrawnAfreshAtAnother)
{
    const struct {
        QSize prepared, shown;
    } rows[] = {{{1920, 1080}, {1920, 1080}}, {{1024, 768}, {1920, 1080}}};
    for (const auto &row : rows) {
        run::ResetState();
        model::ResetState();
        TForm1::PrepareInfoPage(row.prepared, core::FitWindow, 1);
        TForm1 form;
        form.resize(row.shown);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const qreal ratio = form.devicePixelRatioF();
        const QSize pixels = form.Image3->size() * ratio;
        const QImage &page = form.Image3->bitmap();
        ASSERT_EQ(page.size(), pixels) << row.prepared.width();
        EXPECT_EQ(page, ui::DrawInfoPage(form.zoom() * ratio, pixels).image) << row.prepared.width();
    }
}
