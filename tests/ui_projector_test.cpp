// SPDX-License-Identifier: GPL-3.0-or-later
// The projector mode in the window, on a 1920 × 1080 screen that the design area fills, with the
// diagram hidden and shown: capital letters at least 28 px high in the read-outs, row labels and
// caption, the model switch and the rows' scale; the observer line at least 3 px wide; at every
// place of the object, in each world and at both ends of the speed range, no large text (the
// scale's numbers too) covers another, a picture row or the observer line, and each box holds its
// text; off, the fixed layout is back; unchosen, the mode follows
// full screen.
#include "gui_support.h"

#include "core/ProjectorLayout.h"
#include "ui/RowScale.h"

#include <QPainter>

#include <algorithm>
#include <iostream>

#include <string>
#include <utility>
#include <vector>

namespace {

// How many pixel rows a capital H covers when drawn in this font: what a reader at the back of
// the room sees of it.
int capitalHeight(const QFont &font)
{
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(20, 300), QStringLiteral("H"));
    }
    int rows = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                ++rows;
                break;
            }
    return rows;
}

QRect inWindow(const TForm1 &form, const QWidget *w)
{
    return QRect(w->mapTo(&form, QPoint(0, 0)), w->size());
}

class ProjectorTest : public WindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->resize(1920, 1080);
        showSimulation();
        if (diagram())
            QTest::mouseClick(form->Button8, Qt::LeftButton);
        form->RadioButton2->click(); // the rocket: its flame reaches far
        form->setProjectorMode(true);
        QApplication::processEvents();
        ASSERT_TRUE(form->projectorMode());
        ASSERT_EQ(form->designHeight(),
                  diagram() ? core::projector::DiagramDesignHeight : core::DesignHeight);
    }
    bool diagram() const { return GetParam(); }
    std::vector<QLineEdit *> readouts() const
    {
        return {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6};
    }
    std::vector<QWidget *> largeTexts() const
    {
        const std::vector<QLineEdit *> fields = readouts();
        std::vector<QWidget *> all(fields.begin(), fields.end());
        all.insert(all.end(), {form->Label7, form->Label8, form->Label11, form->restLengthName,
                               form->seenLengthName, form->ComboBox1});
        return all;
    }
    // The marks where the seen picture goes on, while shown.
    std::vector<QLabel *> shownMarks() const
    {
        std::vector<QLabel *> marks;
        for (QLabel *mark : {form->seenBeyondLeft, form->seenBeyondRight})
            if (mark->isVisible())
                marks.push_back(mark);
        return marks;
    }
    // Everything in the simulation panel that the large texts must leave free, with its name.
    void checkNothingOverlaps(const std::string &where)
    {
        SCOPED_TRACE(where);
        const QRect panel = inWindow(*form, form->Panel1);
        std::vector<std::pair<QString, QRect>> boxes;
        for (QWidget *w : largeTexts())
            boxes.push_back({w->objectName(), inWindow(*form, w)});
        for (QLabel *mark : shownMarks())
            boxes.push_back({mark->objectName(), inWindow(*form, mark)});
        boxes.push_back({QStringLiteral("Shape3"), inWindow(*form, form->Shape3)});
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_TRUE(panel.contains(boxes[i].second)) << boxes[i].first.toStdString();
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(boxes[i].second.intersects(boxes[j].second))
                    << boxes[i].first.toStdString() << " and " << boxes[j].first.toStdString();
        }
        // The rows' scale's numbers, as painted now, in the gap between the rows.
        form->rowScale->repaint();
        const QPoint scaleAt = form->rowScale->mapTo(form.get(), QPoint());
        std::vector<std::pair<QString, QRect>> numbers;
        for (const auto &number : form->rowScale->numbers())
            numbers.push_back({number.text, number.box.toAlignedRect().translated(scaleAt)});
        EXPECT_EQ(numbers.size(), core::PlaceTicks().size());
        for (const auto &[text, box] : numbers) {
            EXPECT_TRUE(inWindow(*form, form->rowScale).contains(box)) << text.toStdString();
            for (const auto &[name, other] : boxes)
                if (name != QLatin1String("Shape3")) // tick 0: its number stands beside it
                    EXPECT_FALSE(box.intersects(other)) << text.toStdString() << " and "
                                                        << name.toStdString();
        }
        for (const platform::Picture *picture :
             {form->Image1, form->Image2, form->Image5, form->Image6}) {
            if (picture->isHidden())
                continue;
            const QRect shown = inWindow(*form, picture) & panel;
            for (QWidget *w : largeTexts())
                EXPECT_FALSE(shown.intersects(inWindow(*form, w)))
                    << picture->objectName().toStdString() << " and "
                    << w->objectName().toStdString();
            for (const auto &[text, box] : numbers)
                EXPECT_FALSE(shown.intersects(box))
                    << picture->objectName().toStdString() << " and " << text.toStdString();
        }
        // The model switch shows its longest world whole.
        EXPECT_GE(form->ComboBox1->width(), form->ComboBox1->sizeHint().width());
        // Each box holds its words.
        for (QLineEdit *edit : readouts())
            EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 4, edit->width())
                << edit->objectName().toStdString() << " " << edit->text().toStdString();
        for (QLabel *label : {form->Label7, form->Label11})
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        std::vector<QLabel *> named = {form->restLengthName, form->seenLengthName};
        for (QLabel *mark : shownMarks())
            named.push_back(mark);
        for (QLabel *label : named)
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
        // The diagram's check box and read-outs stand in its panel, none over another.
        if (diagram()) {
            const QRect panel5 = inWindow(*form, form->Panel5);
            std::vector<QWidget *> controls = {form->CheckBox1, form->Edit9, form->Edit10,
                                               form->Edit11, form->Edit12, form->Edit13};
            for (std::size_t i = 0; i < controls.size(); ++i) {
                EXPECT_TRUE(panel5.contains(inWindow(*form, controls[i])))
                    << controls[i]->objectName().toStdString();
                for (std::size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(inWindow(*form, controls[i]).intersects(inWindow(*form, controls[j])))
                        << controls[i]->objectName().toStdString() << " and "
                        << controls[j]->objectName().toStdString();
            }
            for (QLineEdit *edit : {form->Edit9, form->Edit10, form->Edit11, form->Edit12,
                                    form->Edit13})
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()) + 4, edit->width())
                    << edit->text().toStdString();
            // The diagram panel covers no large text of the rows.
            for (QWidget *w : largeTexts())
                EXPECT_FALSE(panel5.intersects(inWindow(*form, w))) << w->objectName().toStdString();
        }
        EXPECT_LE(form->Label8->heightForWidth(form->Label8->width()), form->Label8->height())
            << form->Label8->text().toStdString();
    }
};

INSTANTIATE_TEST_SUITE_P(Diagram, ProjectorTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "shown" : "hidden"; });

TEST_P(ProjectorTest, CapitalsAreAtLeast28PixelsHigh)
{
    int smallest = 1000;
    for (QWidget *w : largeTexts()) {
        EXPECT_GE(capitalHeight(w->font()), 28) << w->objectName().toStdString();
        smallest = std::min(smallest, capitalHeight(w->font()));
    }
    std::cout << "capitals at least " << smallest << " px high at k = " << form->zoom() << "\n";
    form->setProjectorMode(false);
    QApplication::processEvents();
    EXPECT_LT(capitalHeight(form->Edit1->font()), 28); // the fixed layout's text is smaller
}

TEST_P(ProjectorTest, TheObserverLineIsAtLeastThreePixelsWideOnItsColumn)
{
    const QRect line = inWindow(*form, form->Shape3);
    EXPECT_GE(line.width(), 3);
    // The observer's column, as the fixed layout puts it, lies inside the wide line.
    const int column = form->onScreen(QRect(8 + core::ObserverLine, 0, 1, 1)).left();
    EXPECT_LE(line.left(), column);
    EXPECT_GT(line.right(), column);
    // On screen: a row between the read-outs above the upper row shows it that wide in yellow.
    const QImage image = grabWindow();
    const int y = inWindow(*form, form->Edit2).center().y();
    int yellow = 0;
    for (int x = line.left() - 2; x <= line.right() + 2; ++x)
        yellow += image.pixel(x, y) == qRgb(0xff, 0xff, 0x00);
    EXPECT_GE(yellow, 3);
}

// The diagram's lines go bold with the mode, also where the diagram is shown only after the mode
// came on: a row of the plot under "now" crosses the observer's world line 3 px wide in yellow,
// and 1 px wide without the mode.
TEST_P(ProjectorTest, TheDiagramsObserverLineIsBoldWithTheMode)
{
    if (!diagram())
        QTest::mouseClick(form->Button8, Qt::LeftButton); // "Lichtwege" now, in the mode
    auto yellowRun = [this]() -> double {
        QApplication::processEvents();
        const QImage image = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int y = image.height() / 2; // deep in the past, under every label
        int run = 0;
        for (int x = 0; x < image.width(); ++x)
            run += image.pixel(x, y) == qRgb(0xff, 0xff, 0x00);
        return run / image.devicePixelRatio(); // in the window's pixels
    };
    EXPECT_GE(yellowRun(), 3);
    form->setProjectorMode(false);
    EXPECT_EQ(yellowRun(), 1);
}

TEST_P(ProjectorTest, NothingOverlapsAtAnyPlaceInAnyWorld)
{
    for (const int speed : {30, 90}) {
        form->ScrollBar2->setValue(speed);
        for (int world = 0; world < 3; ++world) {
            form->ComboBox1->setCurrentIndex(world);
            for (const bool asSeen : diagram() ? std::vector{false, true} : std::vector{false}) {
                if (form->CheckBox1->isChecked() != asSeen)
                    form->CheckBox1->click();
                for (int position = form->ScrollBar1->minimum();
                     position <= form->ScrollBar1->maximum(); position += 150) {
                    form->ScrollBar1->setValue(position);
                    QApplication::processEvents();
                    checkNothingOverlaps("v/c " + std::to_string(speed) + "/100, world " +
                                         std::to_string(world) + (asSeen ? ", as seen" : "") +
                                         ", position " + std::to_string(position));
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

// The snapshot's message stands in the caption's row and covers it whole, so no stroke of the
// large caption shows beside or below it.
TEST_P(ProjectorTest, TheSnapshotMessageCoversTheCaptionWhole)
{
    const QRect caption = inWindow(*form, form->Label11);
    EXPECT_TRUE(inWindow(*form, form->Label6).contains(caption));
    for (const char *other : {"Edit6", "Label7", "Edit2"})
        EXPECT_FALSE(inWindow(*form, form->Label6)
                         .intersects(inWindow(*form, form->findChild<QWidget *>(other))))
            << other;
}

// The caption gives v/c and the length measured now, L_K, as the control panel and the diagram
// do; the world without contraction has no L_K, and the caption does not claim one.
TEST_P(ProjectorTest, TheCaptionNamesLKOnlyWhereTheWorldContracts)
{
    const struct {
        int world;
        const char *caption;
    } rows[] = {
        {0, "v/c = 0,8&nbsp;&nbsp;&nbsp; L<sub>K</sub> = 60,0 %"},
        {1, "v/c = 0,8"},
        {2, "v/c = 0,8&nbsp;&nbsp;&nbsp; L<sub>K</sub> = 60,0 %"},
    };
    for (const auto &row : rows) {
        form->ComboBox1->setCurrentIndex(row.world);
        EXPECT_EQ(form->Label11->text().toStdString(), row.caption) << row.world;
    }
    form->ScrollBar2->setValue(60);
    form->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(form->Label11->text().toStdString(),
              "v/c = 0,6&nbsp;&nbsp;&nbsp; L<sub>K</sub> = 80,0 %");
}

// Switched off after a while on, every control is as in a window that never had the mode: the
// same place, font, alignment and wrapping.
TEST_P(ProjectorTest, OffTheFixedLayoutIsBack)
{
    form->ScrollBar1->setValue(7000);
    form->ComboBox1->setCurrentIndex(1);
    QApplication::processEvents();
    form->setProjectorMode(false);
    form->ComboBox1->setCurrentIndex(0);
    form->ScrollBar1->setValue(form->ScrollBar1->minimum());
    QApplication::processEvents();

    TForm1 never;
    never.setProjectorMode(false); // chosen off: not even full screen brings it
    never.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&never));
    never.resize(1920, 1080);
    QTest::mouseClick(never.Button7, Qt::LeftButton);
    if (diagram())
        QTest::mouseClick(never.Button8, Qt::LeftButton);
    never.RadioButton2->click();
    never.ScrollBar1->setValue(never.ScrollBar1->minimum());
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(never.zoom(), form->zoom());

    for (const QWidget *w : form->findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name == QLatin1String("FocusMark"))
            continue; // a part of a control (the combo box's list); the focus, which differs
        const QWidget *same = never.findChild<QWidget *>(name);
        ASSERT_TRUE(same) << name.toStdString();
        if (w->isHidden() && same->isHidden())
            continue; // a split half or a guide not shown: placed when it is
        EXPECT_EQ(w->geometry(), same->geometry()) << name.toStdString();
        EXPECT_EQ(w->font(), same->font()) << name.toStdString();
        EXPECT_EQ(w->isHidden(), same->isHidden()) << name.toStdString();
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            EXPECT_EQ(edit->alignment(), qobject_cast<const QLineEdit *>(same)->alignment())
                << name.toStdString();
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            const auto *other = qobject_cast<const QLabel *>(same);
            EXPECT_EQ(label->alignment(), other->alignment()) << name.toStdString();
            EXPECT_EQ(label->wordWrap(), other->wordWrap()) << name.toStdString();
        }
    }
    EXPECT_TRUE(form->Label11->isHidden());
}

// Unchosen, the mode comes with full screen and goes with it; B chooses, and the choice stays.
TEST(ProjectorMode, FollowsFullScreenUntilChosen)
{
    run::ResetState();
    model::ResetState();
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_FALSE(form.projectorMode());
    form.showFullScreen();
    QApplication::processEvents();
    EXPECT_TRUE(form.projectorMode());
    form.showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(form.projectorMode());
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_B);
    EXPECT_TRUE(form.projectorMode());
    form.showFullScreen();
    QApplication::processEvents();
    form.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(form.projectorMode()); // chosen: it stays
    QTest::keyClick(form.windowHandle(), Qt::Key_B);
    form.showFullScreen();
    QApplication::processEvents();
    EXPECT_FALSE(form.projectorMode()); // chosen off: full screen does not bring it
}

} // namespace
