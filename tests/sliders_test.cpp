// SPDX-License-Identifier: GPL-3.0-or-later
// The sliders as a user works them with the mouse: a click on the track or on an arrow moves the
// thumb towards the click on every slider (the pace slider shown inverted, right: faster), the
// position slider by 10 px of the object per click on the track; and the run's length beside the
// pace slider, in both languages and for screen readers.
#include "gui_support.h"

#include "ui/Language.h"
#include "core/Zoom.h"

#include <QStyleOptionSlider>

#include <cmath>

namespace {

class SliderTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        showSimulation();
    }
    static QRect part(QScrollBar *bar, QStyle::SubControl which) { return ScrollBarPart(bar, which); }
};

struct Click {
    const char *what;
    QScrollBar *TForm1::*bar;
    int from;
    bool right;        // on the track right of the thumb (else left of it)
    bool arrow;        // on the arrow at that end instead
    int to;            // the value after five clicks
};

void PrintTo(const Click &c, std::ostream *os) { *os << c.what; }

class ClickTable : public SliderTest, public ::testing::WithParamInterface<Click> {};

TEST_P(ClickTable, TheThumbGoesTowardsTheClick)
{
    const Click &c = GetParam();
    QScrollBar *bar = form.get()->*c.bar;
    bar->setValue(c.from);
    const QRect thumb = part(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = part(bar, QStyle::SC_ScrollBarGroove);
    QPoint at = thumb.center();
    if (c.arrow)
        at = part(bar, c.right ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine)
                 .center();
    else
        at.setX(c.right ? (thumb.right() + groove.right()) / 2
                        : (groove.left() + thumb.left()) / 2);
    // Five clicks: one step of the pace slider moves its thumb less than a pixel.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(bar->value(), c.to);
    const int moved = part(bar, QStyle::SC_ScrollBarSlider).x() - thumb.x();
    EXPECT_TRUE(c.right ? moved > 0 : moved < 0) << "thumb moved " << moved << " px";
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, ClickTable,
    ::testing::Values(
        // The position: 10 px of the object a click on the track, 1 px an arrow.
        Click{"position_track_right", &TForm1::ScrollBar1, 7000, true, false, 7500},
        Click{"position_track_left", &TForm1::ScrollBar1, 7000, false, false, 6500},
        Click{"position_arrow_right", &TForm1::ScrollBar1, 7000, true, true, 7050},
        Click{"position_arrow_left", &TForm1::ScrollBar1, 7000, false, true, 6950},
        Click{"speed_track_right", &TForm1::ScrollBar2, 60, true, false, 65},
        // The pace: right is faster, a shorter run.
        Click{"pace_track_right", &TForm1::ScrollBar3, 150, true, false, 145},
        Click{"pace_track_left", &TForm1::ScrollBar3, 150, false, false, 155},
        Click{"pace_arrow_right", &TForm1::ScrollBar3, 150, true, true, 145},
        Click{"pace_arrow_left", &TForm1::ScrollBar3, 150, false, true, 155}),
    [](const ::testing::TestParamInfo<Click> &info) { return std::string(info.param.what); });

// A click on the position slider's track moves the object 10 px.
TEST_F(SliderTest, AClickOnTheTrackMovesTheObjectTenPixels)
{
    QScrollBar *bar = form->ScrollBar1;
    bar->setValue(6000);
    const QRect thumb = part(bar, QStyle::SC_ScrollBarSlider);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      {thumb.right() + 20, thumb.center().y()});
    EXPECT_DOUBLE_EQ(model::RealFront, 610.0);
}

// A run lasts P × 45 ms: 0.45 s at 10, 3.15 s at 70, 13.5 s at 300; shown to a hundredth of a
// second below 2 s and to a tenth from there, rounded half up, so that no position of the slider
// shows a length more than 3 % off the run's.
TEST_F(SliderTest, TheRunsLengthBesideThePace)
{
    struct Row {
        int pace;
        const char *german, *english;
    };
    for (const Row &row : {Row{70, "3,2 s", "3.2 s"}, Row{10, "0,45 s", "0.45 s"},
                           Row{11, "0,50 s", "0.50 s"}, Row{12, "0,54 s", "0.54 s"},
                           Row{13, "0,59 s", "0.59 s"}, Row{23, "1,04 s", "1.04 s"},
                           Row{44, "1,98 s", "1.98 s"}, Row{45, "2,0 s", "2.0 s"},
                           Row{100, "4,5 s", "4.5 s"}, Row{299, "13,5 s", "13.5 s"},
                           Row{300, "13,5 s", "13.5 s"}}) {
        SCOPED_TRACE(row.pace);
        form->ScrollBar3->setValue(row.pace);
        EXPECT_EQ(form->Label5->text(), row.german);
        EXPECT_LE(QFontMetrics(form->Label5->font()).horizontalAdvance(form->Label5->text()),
                  form->Label5->width());
        EXPECT_EQ(form->Label5->accessibleName(), QStringLiteral("ein Lauf dauert ") + row.german);
        EXPECT_EQ(form->ScrollBar3->accessibleDescription(),
                  QStringLiteral("ein Lauf dauert ") + row.german);
    }
    // Every position: the length shown is within 3 % of P × 0.045 s.
    for (int pace = form->ScrollBar3->minimum(); pace <= form->ScrollBar3->maximum(); ++pace) {
        form->ScrollBar3->setValue(pace);
        QString shown = form->Label5->text();
        ASSERT_TRUE(shown.endsWith(QStringLiteral(" s"))) << shown.toStdString();
        bool number = false;
        const double seconds = shown.chopped(2).replace(u',', u'.').toDouble(&number);
        ASSERT_TRUE(number) << shown.toStdString();
        EXPECT_LE(std::abs(seconds - pace * 0.045), 0.03 * pace * 0.045)
            << pace << ": " << shown.toStdString();
    }
    ASSERT_TRUE(ui::UseLanguage(ui::Language::English));
    TForm1 english;
    english.ScrollBar3->setValue(300);
    EXPECT_EQ(english.Label5->text(), "13.5 s");
    EXPECT_EQ(english.ScrollBar3->accessibleDescription(), "a run lasts 13.5 s");
    ui::UseLanguage(ui::Language::German);
}

// The label lies beside the slider, inside the control panel, clear of every other control.
TEST_F(SliderTest, TheRunsLengthHasARoomOfItsOwn)
{
    const QRect label = form->Label5->geometry();
    EXPECT_TRUE(QRect(QPoint(), form->Panel2->size()).contains(label));
    EXPECT_GE(label.left(), form->ScrollBar3->geometry().right());
    EXPECT_LE(label.top(), form->ScrollBar3->geometry().top());
    EXPECT_GE(label.bottom(), form->ScrollBar3->geometry().bottom());
    for (const QWidget *other : form->Panel2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != form->Label5)
            EXPECT_FALSE(other->geometry().intersects(label)) << other->objectName().toStdString();
}

// The scroll bars' arrows grow with the zoom, as their buttons do (the base style alone keeps
// them at the size for 96 dpi: about 8 px by 5 px on a button of any size).
TEST_F(SliderTest, ArrowsGrowWithTheZoom)
{
    // The width of the right arrow's glyph at zoom k: the pixels inside its button clearly
    // darker than the button's face.
    auto arrowWidth = [this](double k) {
        form->resize(core::ToScreen(k, core::DesignWidth), core::ToScreen(k, core::DesignHeight));
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(form->zoom(), k);
        QScrollBar *bar = form->ScrollBar1;
        const QRect button = part(bar, QStyle::SC_ScrollBarAddLine);
        const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(
            bar->size()); // a no-op at a device pixel ratio of 1
        const QRect inside = button.adjusted(button.width() / 5, button.height() / 5,
                                             -button.width() / 5, -button.height() / 5);
        const int face = qGray(image.pixel(inside.topLeft()));
        int left = INT_MAX, right = -1;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (face - qGray(image.pixel(x, y)) > 50)
                    left = std::min(left, x), right = std::max(right, x);
        return right - left + 1;
    };
    const int atOne = arrowWidth(1);
    ASSERT_GE(atOne, 3);
    for (double k : {2.0, 3.0}) {
        SCOPED_TRACE(k);
        EXPECT_GE(arrowWidth(k), 0.8 * k * atOne);
        EXPECT_LE(arrowWidth(k), 1.25 * k * atOne);
    }
}

} // namespace
