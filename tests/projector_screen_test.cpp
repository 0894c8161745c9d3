// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram from the back row, measured on the screen as a teacher would measure a
// screenshot: the window in full screen on a real X server (tests/projector_screen_test.sh starts
// Xvfb at 1920 × 1080 and at 1366 × 768), the projector mode on, the diagram shown by its key.
// From the pixels the X server shows: the ink height of the capitals and digits of every text in
// the diagram panel, of the rows' scale and of the model switch (and its list), the widths of the
// observer's line, the light lines, the guides and the world lines, the world strip's contrast
// against the panel, the rows' width with and without the diagram, at least three numbers on the
// time axis, and that no text box covers another or any line, at places of the object across the
// pass, at both ends of the speed range and in each world.
#include "gui_support.h"

#include "model/lightpaths.h"
#include "core/ViewGeometry.h"
#include "ui/RowScale.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// WCAG's relative luminance of a colour, and the contrast ratio of two.
double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
           + std::abs(qBlue(a) - qBlue(b));
}

// The colours of the lines, as at least half covered pixels over the panel's grey or the strip.
bool isLight(QRgb c) { return qRed(c) <= 60 && qGreen(c) >= 150 && qBlue(c) >= 170; }
bool isObserver(QRgb c) { return qRed(c) >= 180 && qGreen(c) >= 180 && qBlue(c) <= 60; }
bool isWorldLine(QRgb c)
{
    return std::min({qRed(c), qGreen(c), qBlue(c)}) >= 180
           && std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) < 16;
}

// The height in pixels of the capitals and digits of a text in its box: the ink (pixels far from
// the box's most common colour) split into glyphs by empty columns; the tallest glyph that stands
// on the baseline is a capital, a digit or a letter as tall.
int capitalHeight(const QImage &screen, const QRect &box)
{
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[screen.pixel(x, y) & 0xffffff];
    const QRgb background =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first;
    int farthest = 0;
    for (const auto &[colour, n] : counts)
        farthest = std::max(farthest, distance(colour, background));
    auto ink = [&](int x, int y) {
        return 2 * distance(screen.pixel(x, y) & 0xffffff, background) >= farthest;
    };
    struct Glyph {
        int top, bottom;
    };
    std::vector<Glyph> glyphs;
    std::optional<Glyph> current;
    for (int x = box.left(); x <= box.right() + 1; ++x) {
        int top = -1, bottom = -1;
        if (x <= box.right())
            for (int y = box.top(); y <= box.bottom(); ++y)
                if (ink(x, y)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
        if (top >= 0) {
            current = current ? Glyph{std::min(current->top, top), std::max(current->bottom, bottom)}
                              : Glyph{top, bottom};
        } else if (current) {
            glyphs.push_back(*current);
            current.reset();
        }
    }
    // The tallest glyphs reach up to the capitals' line (or an ascender's, as high); of them, the
    // baseline is where most end (a descender's glyph ends below it).
    if (glyphs.empty())
        return 0;
    int top = glyphs.front().top;
    for (const Glyph &g : glyphs)
        top = std::min(top, g.top);
    std::map<int, int> bottoms;
    for (const Glyph &g : glyphs)
        if (g.top <= top + 2)
            ++bottoms[g.bottom];
    const int baseline =
        std::max_element(bottoms.begin(), bottoms.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; })
            ->first;
    int height = 0;
    for (const Glyph &g : glyphs)
        if (g.top <= top + 2 && std::abs(g.bottom - baseline) <= 1)
            height = std::max(height, g.bottom - g.top + 1);
    return height;
}

// The longest run of pixels with the property along a row or a column of `area`.
template <typename Is>
int longestRun(const QImage &screen, QPoint from, QPoint step, int count, Is is)
{
    int best = 0, run = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + i * step;
        run = is(screen.pixel(p)) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// All runs of the property down a column, between two rows, but those the rows cut and those
// that touch a line of another kind (where two lines meet, the one drawn later covers the other).
template <typename Is, typename Other>
std::vector<int> runsDown(const QImage &screen, int x, int top, int bottom, Is is, Other other)
{
    std::vector<int> runs;
    int run = 0;
    bool cut = is(screen.pixel(x, top));
    for (int y = top; y <= bottom + 1; ++y) {
        if (y <= bottom && is(screen.pixel(x, y))) {
            ++run;
        } else if (run > 0) {
            const bool meets = other(screen.pixel(x, y)) || other(screen.pixel(x, y - run - 1))
                               || (y + 1 <= bottom && other(screen.pixel(x, y + 1)))
                               || other(screen.pixel(x, y - run - 2));
            if (!cut && y <= bottom && !meets)
                runs.push_back(run);
            run = 0;
            cut = false;
        }
    }
    return runs;
}

class ProjectorScreen : public WindowTest {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a real X server (tests/projector_screen_test.sh)";
        WindowTest::SetUp();
        // As the program starts with --fullscreen: the screen's size, then full screen (no
        // window manager sizes it here).
        form->setGeometry(form->screen()->geometry());
        form->showFullScreen();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == screenSize(); }, 3000));
        showSimulation();
        ASSERT_TRUE(form->projectorMode()); // full screen brings it
        // The rule for the back row on a 1920 × 1080 projector; on a laptop's screen of
        // 1366 × 768 filled by the window, at least 8 px.
        minimum = screenSize().height() >= 1080 ? 28 : 8;
    }
    QSize screenSize() const { return form->screen()->geometry().size(); }
    QImage screen()
    {
        QApplication::processEvents();
        form->PaintBox1->repaint(); // whole: every text it draws is listed
        // What the X server shows, once it has shown what was painted: two grabs alike.
        auto grab = [&] {
            return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(
                QImage::Format_RGB32);
        };
        QImage last = grab();
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(50);
            QImage next = grab();
            if (next == last)
                break;
            last = std::move(next);
        }
        return last;
    }
    QRect inWindow(const QWidget *w) const { return QRect(w->mapTo(form.get(), QPoint()), w->size()); }
    // The grey of the rows' panel across a row of pixels between the caption and the upper row:
    // from its first pixel to its last.
    int rowsWidth(const QImage &image) const
    {
        const QRect panel = inWindow(form->Panel1);
        const int y = panel.top() + int(form->zoom() * 104);
        const QRgb grey = image.pixel(panel.center().x() - int(form->zoom() * 300), y);
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == grey) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return last - first + 1 + 1; // and the white left edge
    }
    // Where the model switch shows its item's text: inside its frame, left of its arrow.
    QRect modelSwitchText() const
    {
        QStyleOptionComboBox option;
        option.initFrom(form->ComboBox1);
        option.editable = false;
        const QRect field = form->ComboBox1->style()->subControlRect(
            QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, form->ComboBox1);
        return field.translated(inWindow(form->ComboBox1).topLeft()).adjusted(1, 1, -1, -1);
    }
    int minimum = 28;
};

TEST_F(ProjectorScreen, ShowingTheDiagramKeepsTheRowsWithin5PercentOfTheirWidth)
{
    const int without = rowsWidth(screen());
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    ASSERT_TRUE(form->PaintBox1->isVisible());
    const QImage image = screen();
    const int with = rowsWidth(image);
    std::cout << "rows " << without << " px wide without the diagram, " << with << " px with it ("
              << 100.0 * with / without << " %) on " << screenSize().width() << " x "
              << screenSize().height() << "\n";
    EXPECT_GE(with, 0.95 * without);
    EXPECT_EQ(with, inWindow(form->Panel1).width()); // measured where the panel is
    // Nothing of the diagram panel is cut off by the screen's edge.
    EXPECT_TRUE(QRect(QPoint(), screenSize()).contains(inWindow(form->Panel5)));
    QTest::keyClick(form->windowHandle(), Qt::Key_L); // the control panel, one key away
    EXPECT_TRUE(form->Panel2->isVisible());
    EXPECT_FALSE(form->Panel5->isVisible());
}

// The model switch with the diagram shown: its list opens on the screen with each world's name as
// large as the switch's, and a click on one chooses it.
TEST_F(ProjectorScreen, TheModelSwitchAndItsListReadFromTheBackRow)
{
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    ASSERT_TRUE(form->PaintBox1->isVisible());
    QComboBox *box = form->ComboBox1;
    ASSERT_EQ(box->currentIndex(), 0);
    box->showPopup();
    QAbstractItemView *list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }, 3000));
    QTest::qWait(200);
    const QImage image = form->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect shown(list->mapToGlobal(QPoint()), list->size());
    EXPECT_TRUE(QRect(QPoint(), screenSize()).contains(shown));
    if (const QString shots = qEnvironmentVariable("QUORVANZ_SHOTS"); !shots.isEmpty())
        image.save(QStringLiteral("%1/model-switch-list-%2x%3.png")
                       .arg(shots).arg(screenSize().width()).arg(screenSize().height()));
    for (int row = 0; row < box->count(); ++row) {
        // The item's row as the list shows it (its rectangle may reach past the list's width).
        const QRect item =
            list->visualRect(list->model()->index(row, 0)) & list->viewport()->rect();
        const QRect onScreen(list->viewport()->mapToGlobal(item.topLeft()), item.size());
        EXPECT_TRUE(shown.contains(onScreen))
            << row << ": " << onScreen.x() << "," << onScreen.y() << " " << onScreen.width() << "x"
            << onScreen.height() << " in " << shown.x() << "," << shown.y() << " " << shown.width()
            << "x" << shown.height();
        const int capital = capitalHeight(image, onScreen.adjusted(2, 1, -2, -1));
        EXPECT_GE(capital, minimum) << box->itemText(row).toStdString();
        std::cout << "model switch's list: " << box->itemText(row).toStdString() << " capitals "
                  << capital << " px\n";
    }
    const QRect last = list->visualRect(list->model()->index(2, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, last.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->isVisible(); }, 3000));
    EXPECT_EQ(box->currentIndex(), 2);
}

TEST_F(ProjectorScreen, EveryTextLinesAndStripReadFromTheBackRow)
{
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    ASSERT_TRUE(form->PaintBox1->isVisible());
    const QRect diagram = inWindow(form->PaintBox1);
    int smallestCapital = 1000, thinnestLine = 1000, fewestTimeNumbers = 1000;
    double lowestContrast = 1000;
    int states = 0, worldLinesMeasured = 0;
    for (const int speed : {30, 80, 90}) {
        form->ScrollBar2->setValue(speed);
        for (int world = 0; world < 3; ++world) {
            form->ComboBox1->setCurrentIndex(world);
            for (const int position : {5000, 6400, 7300, 8200, 9500}) {
                form->ScrollBar1->setValue(position);
                const QImage image = screen();
                ++states;
                // To look at: QUORVANZ_SHOTS=folder keeps each measured screen there.
                if (const QString shots = qEnvironmentVariable("QUORVANZ_SHOTS"); !shots.isEmpty())
                    image.save(QStringLiteral("%1/projector-%2x%3-v%4-world%5-at%6.png")
                                   .arg(shots).arg(screenSize().width()).arg(screenSize().height())
                                   .arg(speed).arg(world).arg(position));
                SCOPED_TRACE("v/c " + std::to_string(speed) + "/100, world " +
                             std::to_string(world) + ", position " + std::to_string(position));
                // Every text: the painted ones as laid out, the check box and the read-outs.
                std::vector<std::pair<QString, QRect>> texts;
                for (const auto &t : form->PaintBox1->drawnTexts())
                    texts.push_back({t.text, t.box.toAlignedRect().translated(diagram.topLeft())});
                for (QWidget *w : std::initializer_list<QWidget *>{
                         form->CheckBox1, form->Edit9, form->Edit10, form->Edit11, form->Edit12,
                         form->Edit13}) {
                    const auto *edit = qobject_cast<QLineEdit *>(w);
                    texts.push_back({edit ? edit->text() : form->CheckBox1->text(), inWindow(w)});
                }
                ASSERT_GE(texts.size(), 14u); // labels, "jetzt", axis, legend, the six controls
                // The time axis: at least three of its ticks numbered (the boxes apart and off
                // the lines like every text's, below).
                static const QRegularExpression number(QStringLiteral("^\\d+$"));
                const auto timeNumbers = std::count_if(texts.begin(), texts.end(), [](const auto &t) {
                    return number.match(t.first).hasMatch();
                });
                EXPECT_GE(timeNumbers, 3);
                fewestTimeNumbers = std::min<int>(fewestTimeNumbers, int(timeNumbers));
                const QRgb panel = image.pixel(diagram.right() - 4, diagram.bottom() - 4);
                // The rows' scale between the rows: every number large, none crossed by a line
                // (each stands on a patch of the panel's grey, the guides pass under it), all
                // within the gap and apart from each other.
                const QRect gap = inWindow(form->rowScale);
                const auto &scale = form->rowScale->numbers();
                EXPECT_EQ(scale.size(), core::PlaceTicks().size()); // none left out for want of room
                for (std::size_t i = 0; i < scale.size(); ++i) {
                    const QRect box = scale[i].box.toAlignedRect().translated(gap.topLeft());
                    const std::string name = scale[i].text.toStdString();
                    EXPECT_TRUE(gap.contains(box)) << name;
                    for (std::size_t j = i + 1; j < scale.size(); ++j)
                        EXPECT_FALSE(scale[i].box.intersects(scale[j].box)) << name;
                    int crossing = 0;
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        for (int x = box.left(); x <= box.right(); ++x)
                            crossing += isLight(image.pixel(x, y)) || isObserver(image.pixel(x, y));
                    EXPECT_EQ(crossing, 0) << name << " is crossed by a line";
                    const int capital = capitalHeight(image, box);
                    EXPECT_GE(capital, minimum) << name;
                    smallestCapital = std::min(smallestCapital, capital);
                }
                // The model switch names the world shown, as large.
                const int switchCapital = capitalHeight(image, modelSwitchText());
                EXPECT_GE(switchCapital, minimum) << form->ComboBox1->currentText().toStdString();
                smallestCapital = std::min(smallestCapital, switchCapital);
                for (std::size_t i = 0; i < texts.size(); ++i) {
                    const auto &[text, box] = texts[i];
                    const std::string name = text.toStdString();
                    EXPECT_TRUE(diagram.contains(box)) << name;
                    for (std::size_t j = i + 1; j < texts.size(); ++j)
                        EXPECT_FALSE(box.intersects(texts[j].second))
                            << name << " and " << texts[j].first.toStdString() << " at "
                            << box.x() << "," << box.y() << " " << box.width() << "x"
                            << box.height() << " and " << texts[j].second.x() << ","
                            << texts[j].second.y();
                    // No line crosses a text: none of their colours in its box.
                    int crossing = 0;
                    for (int y = box.top(); y <= box.bottom(); ++y)
                        for (int x = box.left(); x <= box.right(); ++x) {
                            const QRgb c = image.pixel(x, y);
                            crossing += isLight(c) || isObserver(c);
                        }
                    EXPECT_EQ(crossing, 0) << name << " is crossed by a line";
                    // Capitals and digits; a text without either ("jetzt") has the font of
                    // the axis's digits.
                    if (!text.contains(QRegularExpression(QStringLiteral("[A-Z0-9ÄÖÜ]"))))
                        continue;
                    const int capital = capitalHeight(image, box);
                    EXPECT_GE(capital, minimum) << name;
                    smallestCapital = std::min(smallestCapital, capital);
                }
                // The lines, measured across: the observer's world line along a row deep in the
                // plot, a light line down a column right of the observer (where only the light
                // line to the right runs while the object approaches), the guides along a row
                // in the plot, the world lines down columns through the strip.
                // The plot: from under "now" (a few pixels under the row of "jetzt") to the
                // read-outs.
                int now = diagram.top();
                for (const auto &t : form->PaintBox1->drawnTexts())
                    if (t.text == QLatin1String("jetzt"))
                        now = diagram.top() + t.box.toAlignedRect().bottom() + int(form->zoom() * 6);
                const QRect plot(diagram.left(), now, diagram.width(),
                                 inWindow(form->Edit9).top() - now);
                const int deep = diagram.top() + (inWindow(form->Edit9).top() - diagram.top()) * 3 / 4;
                // The lines are measured where no text is: a white or light text's strokes
                // would count as a world line's or a light line's run.
                QImage lines = image;
                {
                    QPainter painter(&lines);
                    for (const auto &[text, box] : texts)
                        painter.fillRect(box, QColor::fromRgb(panel));
                }
                const int observer =
                    longestRun(lines, QPoint(diagram.left(), deep), QPoint(1, 0), diagram.width(),
                               isObserver);
                EXPECT_GE(observer, 3);
                thinnestLine = std::min(thinnestLine, observer);
                if (world != 2) { // without light travel time the light lies along "now"
                    const int x = diagram.left() + int(form->zoom() * 780);
                    const std::vector<int> light =
                        runsDown(lines, x, plot.top(), plot.bottom(), isLight, isWorldLine);
                    ASSERT_FALSE(light.empty());
                    for (int run : light)
                        EXPECT_GE(run, 3) << "light line at x " << x;
                    thinnestLine = std::min(thinnestLine, *std::min_element(light.begin(), light.end()));
                }
                // The guides, from the seen row's ends down to the emission events: across, on
                // the diagram's top row, under the rows' guides.
                for (const QWidget *guide : {form->Shape4, form->Shape5}) {
                    if (guide->isHidden())
                        continue;
                    const int x = inWindow(guide).center().x(), y = diagram.top() + 1;
                    int left = x, right = x;
                    while (left > diagram.left() && isLight(lines.pixel(left - 1, y)))
                        --left;
                    while (right < diagram.right() && isLight(lines.pixel(right + 1, y)))
                        ++right;
                    const int width = isLight(lines.pixel(x, y)) ? right - left + 1 : 0;
                    EXPECT_GE(width, 3) << "guide at x " << x;
                    thinnestLine = std::min(thinnestLine, width);
                }
                // The world strip: between the world lines, down the column through the middle
                // of the object as measured now, under "now".
                const double middle = (model::MeasuredX(model::RealRear)
                                       + model::MeasuredX(model::RealFront)) / 2;
                const int column = diagram.left() + int(form->zoom() * (middle - 30));
                const int below = plot.top();
                const std::vector<int> world =
                    runsDown(lines, column, below, deep, isWorldLine, isLight);
                for (int w : world)
                    EXPECT_GE(w, 3) << "world line at x " << column;
                worldLinesMeasured += int(world.size());
                if (!world.empty())
                    thinnestLine = std::min(thinnestLine, *std::min_element(world.begin(), world.end()));
                // The strip's colour: the one most of the column between "now" and the deep row
                // shows that is not the panel's.
                std::map<QRgb, int> colours;
                for (int y = below; y <= deep; ++y)
                    ++colours[image.pixel(column, y)];
                colours.erase(panel);
                if (colours.empty())
                    continue; // the strip has left this column (the object far on)
                const QRgb strip = std::max_element(colours.begin(), colours.end(),
                                                    [](const auto &a, const auto &b) {
                                                        return a.second < b.second;
                                                    })->first;
                EXPECT_GE(contrast(strip, panel), 3.0)
                    << std::hex << strip << " on " << panel << std::dec;
                lowestContrast = std::min(lowestContrast, contrast(strip, panel));
            }
        }
    }
    EXPECT_GE(worldLinesMeasured, states / 2); // most states have a world line to measure
    std::cout << states << " states on " << screenSize().width() << " x " << screenSize().height()
              << ": capitals at least " << smallestCapital << " px (the diagram, the rows' scale, "
              << "the model switch), lines at least " << thinnestLine
              << " px, world strip at least " << lowestContrast << " : 1 against the panel, "
              << fewestTimeNumbers << " or more numbers on the time axis\n";
}

} // namespace
