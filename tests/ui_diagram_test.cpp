// SPDX-License-Identifier: GPL-3.0-or-later
// The light-path diagram in the window: shown and hidden by "Lichtwege" and the key L without
// changing anything else, the design area growing by it, the seen row at the seen place with the
// guides on its ends, the diagram's seen segment as long as the seen row, and its words for
// screen readers.
#include "gui_support.h"

#include "model/lightpaths.h"
#include "core/numbers.h"
#include "platform/shape.h"
#include "ui/Language.h"
#include "core/ProjectorLayout.h"
#include "core/ViewGeometry.h"

#include <QAccessible>
#include <QMenu>

#include <cmath>
#include <map>

namespace
{

struct Placed {
    QRect geometry;
    bool hidden;
    bool operator==(const Placed &) const = default;
};

std::map<QString, Placed> everyControl(const TForm1 &form)
{
    std::map<QString, Placed> all;
    for (const QWidget *w : form.findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            all[w->objectName()] = {w->geometry(), w->isHidden()};
    return all;
}

// A rectangle of the design area, in the window.
QRect design(const TForm1 &form, int x, int y, int w, int h)
{
    return form.onScreen(QRect(x, y, w, h));
}

QRect inWindow(const QWidget *w, const TForm1 &form)
{
    return QRect(w->mapTo(&form, QPoint()), w->size());
}

} // namespace

TEST_F(WindowTest, DiagramShownAndHiddenLeavesTheRestAsItWas)
{
    showSimulation();
    const auto before = everyControl(*form);
    const double k = form->zoom();
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    ASSERT_TRUE(form->Panel5->isVisible());
    EXPECT_TRUE(form->Button8->isChecked());
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    EXPECT_FALSE(form->Panel5->isVisible());
    EXPECT_FALSE(form->Shape4->isVisible());
    EXPECT_EQ(form->zoom(), k);
    const auto after = everyControl(*form);
    for (const auto &[name, placed] : before) {
        EXPECT_EQ(after.at(name).hidden, placed.hidden) << name.toStdString();
        if (!placed.hidden) // a hidden guide may keep the place it had
            EXPECT_EQ(after.at(name).geometry, placed.geometry) << name.toStdString();
    }
}

// In the projector mode, L puts the diagram in the control panel's place. The focus on a slider
// there must not pass on to the model switch, where a teacher's arrow keys (meant to lower v/c)
// would change the world without a word.
TEST_F(WindowTest, ProjectorDiagramTakesTheFocusOffTheHiddenPanelNotToTheModelSwitch)
{
    form->resize(1920, 1080);
    showSimulation();
    form->setProjectorMode(true);
    QApplication::processEvents();
    for (QScrollBar *slider : {form->ScrollBar2, form->ScrollBar1}) {
        SCOPED_TRACE(slider->objectName().toStdString());
        form->ScrollBar2->setValue(90);
        slider->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(slider->hasFocus());
        const int world = form->ComboBox1->currentIndex();
        QTest::keyClick(form->windowHandle(), Qt::Key_L);
        ASSERT_TRUE(form->Panel2->isHidden());
        QWidget *now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        EXPECT_NE(now, form->ComboBox1);
        EXPECT_TRUE(now->isVisible());
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            QTest::keyClick(form->windowHandle(), key);
        EXPECT_EQ(form->ComboBox1->currentIndex(), world);
        QTest::keyClick(form->windowHandle(), Qt::Key_L);
        ASSERT_FALSE(form->Panel2->isHidden());
    }
}

// Shown, the diagram lies under the simulation panel on its x axis, the control panel under
// the diagram, and the taller design area fits the window: every control of the simulation is
// on it, on the screens of a classroom.
TEST_F(WindowTest, DiagramGrowsTheDesignAreaAndFits)
{
    showSimulation();
    for (QSize screen : {QSize(1016, 657), QSize(1920, 1080), QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(screen.width());
        form->resize(screen);
        QTest::mouseClick(form->Button8, Qt::LeftButton);
        ASSERT_TRUE(form->Panel5->isVisible());
        const int height = core::DesignHeight + core::diagram::Height + core::diagram::Gap;
        EXPECT_EQ(form->designHeight(), height);
        EXPECT_DOUBLE_EQ(form->zoom(),
                         core::ChooseZoom(core::FitWindow, screen.width(), screen.height(), height));
        EXPECT_EQ(form->Panel5->geometry(), design(*form, 8, 432, 1000, core::diagram::Height));
        EXPECT_EQ(form->Panel2->geometry(),
                  design(*form, 8, 432 + core::diagram::Height + core::diagram::Gap, 1000, 217));
        // The observer's world line continues the observer line: the same screen column.
        EXPECT_EQ(form->Panel5->x(), form->Panel1->x());
        for (QWidget *w : form->findChildren<QWidget *>())
            if (w->isVisible() && w->window() == form.get() && w != form.get())
                EXPECT_TRUE(form->rect().contains(inWindow(w, *form)))
                    << w->objectName().toStdString() << " off the window";
        QTest::mouseClick(form->Button8, Qt::LeftButton);
        EXPECT_EQ(form->designHeight(), core::DesignHeight);
    }
}

// The info screen keeps the design area without the diagram, and the diagram comes back with
// the simulation.
TEST_F(WindowTest, InfoScreenHidesTheDiagram)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    QTest::keyClick(form->windowHandle(), Qt::Key_I);
    EXPECT_FALSE(form->Panel5->isVisible());
    EXPECT_EQ(form->designHeight(), core::DesignHeight);
    EXPECT_EQ(form->Panel4->geometry(), design(*form, 8, 8, 1000, 641));
    QTest::keyClick(form->windowHandle(), Qt::Key_I);
    EXPECT_TRUE(form->Panel5->isVisible());
}

struct Place {
    const char *name;
    int speed;    // v/c × 100
    int position; // the position slider: front end × 10
};

class SeenPlaces : public WindowTest, public ::testing::WithParamInterface<Place>
{
};

// With "Ort wie gesehen" the seen row's ends stand on the guides over the emission events, and
// the diagram's seen segment spans exactly the seen row; the read-outs stay those of the pinned
// row. Without it, the row stands where it always stood.
TEST_P(SeenPlaces, GuidesMeetTheSeenImageAndTheSegmentSpansIt)
{
    showSimulation();
    form->ScrollBar2->setValue(GetParam().speed);
    form->ScrollBar1->setValue(GetParam().position);
    const QString readout = form->Edit1->text();
    const core::ViewGeometry pinned = core::ComputeViewGeometry(core::SeenPlace::Pinned);
    QTest::keyClick(form->windowHandle(), Qt::Key_O); // shows the diagram and ticks the box
    ASSERT_TRUE(form->Panel5->isVisible());
    ASSERT_TRUE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->Edit1->text(), readout);

    const bool split = model::ClassifyViewCase() == model::ViewCase::Straddling;
    const QWidget *rearPart = split ? form->Image5 : form->Image2;
    const QWidget *frontPart = split ? form->Image6 : form->Image2;
    const QRect rear = inWindow(rearPart, *form), front = inWindow(frontPart, *form);
    const int seenRear = core::Round(model::SeenX(model::RealRear));
    const int seenFront = core::Round(model::SeenX(model::RealFront));
    if (seenRear >= 0) {
        ASSERT_TRUE(form->Shape4->isVisible());
        EXPECT_EQ(inWindow(form->Shape4, *form).x(), rear.x()) << "rear guide off the image";
    } else {
        EXPECT_FALSE(form->Shape4->isVisible());
    }
    ASSERT_TRUE(form->Shape5->isVisible());
    EXPECT_EQ(inWindow(form->Shape5, *form).x(), front.right() + 1) << "front guide off the image";

    // The segment runs from guide to guide: its last column is the front guide's.
    QTest::qWait(40);
    const auto [first, last] = SeenSegmentOnScreen(*form);
    const int panelLeft = inWindow(form->Panel1, *form).x();
    EXPECT_EQ(first, std::max(rear.x(), panelLeft));
    EXPECT_EQ(last, inWindow(form->Shape5, *form).right());

    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    EXPECT_EQ(core::ComputeViewGeometry(core::SeenPlace::Pinned), pinned);
    if (!split)
        EXPECT_EQ(form->Image2->geometry(),
                  form->onScreen(QRect(8 + pinned.apparentLeft, 8 + 224, pinned.apparentWidth, 90))
                      .translated(-form->Panel1->pos()));
}

const Place places[] = {
    {"approaching_080_start", 80, 5000}, {"approaching_090_near", 90, 6100},
    {"approaching_030", 30, 5600},       {"straddling_080_equal", 80, 7375},
    {"straddling_090", 90, 6513},        {"straddling_045_late", 45, 7480},
    {"receding_080", 80, 7700},          {"receding_030_end", 30, 9500},
};
INSTANTIATE_TEST_SUITE_P(Positions, SeenPlaces, ::testing::ValuesIn(places),
                         [](const auto &info) { return std::string(info.param.name); });

// Right by default: showing the diagram puts the seen row where the light left, so that every
// guide drawn meets an end of the seen picture, at every speed and place. Turned off, no guide is
// drawn into the rows; shown again, the diagram turns it on again.
TEST_F(WindowTest, GuidesMeetTheSeenEndsByDefault)
{
    showSimulation();
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    ASSERT_TRUE(form->diagramShown());
    EXPECT_TRUE(form->CheckBox1->isChecked());
    auto guidesInTheRows = [this] {
        int shown = 0;
        for (const auto *piece : form->Panel1->findChildren<platform::Shape *>())
            shown += piece->isVisible() && piece->pen() == QColor(0x00, 0xe5, 0xff);
        return shown;
    };
    for (int speed : {30, 55, 80, 89, 90}) {
        form->ScrollBar2->setValue(speed);
        for (int position = 5000; position <= 9500; position += 250) {
            SCOPED_TRACE(testing::Message() << "v/c " << speed << ", position " << position);
            form->ScrollBar1->setValue(position);
            const bool split = model::ClassifyViewCase() == model::ViewCase::Straddling;
            const QRect rear = inWindow(split ? form->Image5 : form->Image2, *form);
            const QRect front = inWindow(split ? form->Image6 : form->Image2, *form);
            if (form->Shape4->isVisible())
                EXPECT_EQ(inWindow(form->Shape4, *form).x(), rear.x()) << "rear guide";
            else
                EXPECT_LT(rear.x(), inWindow(form->Panel1, *form).x()) << "rear end on the panel";
            ASSERT_TRUE(form->Shape5->isVisible());
            EXPECT_EQ(inWindow(form->Shape5, *form).x(), front.right() + 1) << "front guide";
        }
    }
    EXPECT_GT(guidesInTheRows(), 0);
    QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
    for (int position : {5000, 7375, 9500}) {
        form->ScrollBar1->setValue(position);
        EXPECT_EQ(guidesInTheRows(), 0) << position;
    }
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    QTest::keyClick(form->windowHandle(), Qt::Key_L);
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_GT(guidesInTheRows(), 0);
}

// The same at the zoom of a projector, where a design pixel is more than a screen pixel.
TEST_F(WindowTest, SegmentSpansTheSeenRowWhenZoomed)
{
    showSimulation();
    form->resize(1920, 1080);
    QTest::keyClick(form->windowHandle(), Qt::Key_O);
    for (int position : {5000, 6800, 7375, 8800}) {
        SCOPED_TRACE(position);
        form->ScrollBar1->setValue(position);
        QTest::qWait(40);
        const bool split = model::ClassifyViewCase() == model::ViewCase::Straddling;
        const QRect rear = inWindow(split ? form->Image5 : form->Image2, *form);
        const QRect front = inWindow(split ? form->Image6 : form->Image2, *form);
        const auto [first, last] = SeenSegmentOnScreen(*form);
        EXPECT_EQ(first, std::max(rear.x(), inWindow(form->Panel1, *form).x()));
        EXPECT_EQ(inWindow(form->Shape5, *form).x(), front.right() + 1);
        EXPECT_EQ(last, inWindow(form->Shape5, *form).right());
    }
}

TEST_F(WindowTest, DiagramReadoutsAndDescription)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    EXPECT_EQ(form->Edit9->text(), "γ = 1,667");
    EXPECT_EQ(form->Edit10->text(), "D bei Annäherung = 3,00");
    EXPECT_EQ(form->Edit13->text(), "D beim Entfernen = 0,33");
    EXPECT_EQ(form->Edit11->text(), "Bild bei Annäherung: 4,00 c");
    EXPECT_EQ(form->Edit12->text(), "Bild beim Entfernen: 0,44 c");
    // At the start, light left the front 375 px of ct ago, at x = 250 (v/c 0,8).
    const QString atStart = form->PaintBox1->accessibleDescription();
    EXPECT_TRUE(atStart.contains("vor 375 px")) << atStart.toStdString();
    EXPECT_TRUE(atStart.contains("x = 250 px")) << atStart.toStdString();
    form->ScrollBar1->setValue(7375);
    EXPECT_NE(form->PaintBox1->accessibleDescription(), atStart);
    form->ScrollBar2->setValue(50);
    EXPECT_EQ(form->Edit11->text(), "Bild bei Annäherung: 1,00 c");
    for (QWidget *w :
         {static_cast<QWidget *>(form->Button8), static_cast<QWidget *>(form->CheckBox1),
          static_cast<QWidget *>(form->Edit9), static_cast<QWidget *>(form->Edit11),
          static_cast<QWidget *>(form->Edit13), form->Panel5})
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
}

// The factors of each world as the read-outs show them, and which of them is marked (black)
// for the parts there are at the place: approaching only the approaching part's, passing both,
// receding only the receding part's; without light travel time no Doppler factor at all, with
// the reason in the tooltip.
struct WorldReadouts {
    int world; // the model switch's index
    const char *gamma, *dApproaching, *dReceding, *vApproaching, *vReceding;
};

TEST_F(WindowTest, DiagramReadoutsInEachWorldAndPlace)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    const QColor black(Qt::black);
    for (const WorldReadouts &w :
         {WorldReadouts{0, "γ = 1,667", "D bei Annäherung = 3,00", "D beim Entfernen = 0,33",
                        "Bild bei Annäherung: 4,00 c", "Bild beim Entfernen: 0,44 c"},
          WorldReadouts{1, "γ = 1", "D bei Annäherung = 5,00", "D beim Entfernen = 0,56",
                        "Bild bei Annäherung: 4,00 c", "Bild beim Entfernen: 0,44 c"},
          WorldReadouts{2, "γ = 1,667", "D bei Annäherung: –", "D beim Entfernen: –",
                        "Bild bei Annäherung: 0,80 c", "Bild beim Entfernen: 0,80 c"}}) {
        SCOPED_TRACE(w.world);
        form->ComboBox1->setCurrentIndex(w.world);
        EXPECT_EQ(form->Edit9->text(), w.gamma);
        EXPECT_EQ(form->Edit10->text(), w.dApproaching);
        EXPECT_EQ(form->Edit13->text(), w.dReceding);
        EXPECT_EQ(form->Edit11->text(), w.vApproaching);
        EXPECT_EQ(form->Edit12->text(), w.vReceding);
        const bool doppler = w.world != 2;
        EXPECT_EQ(form->Edit10->toolTip().contains("Ohne Lichtlaufzeit gibt es keinen"), !doppler);
        EXPECT_EQ(form->Edit9->toolTip().contains("relativistisch wäre γ = 1,667"), w.world == 1);
        struct Place {
            int slider; // front end × 10
            bool approaching, receding;
        };
        for (const Place &p : {Place{5000, true, false}, Place{6250, true, false},
                               Place{7000, true, true}, Place{7500, true, true},
                               Place{7510, false, true}, Place{9500, false, true}}) {
            SCOPED_TRACE(p.slider);
            form->ScrollBar1->setValue(p.slider);
            auto marked = [&](QLineEdit *e) { return e->palette().color(QPalette::Text) == black; };
            EXPECT_EQ(marked(form->Edit10), doppler && p.approaching);
            EXPECT_EQ(marked(form->Edit13), doppler && p.receding);
            EXPECT_EQ(marked(form->Edit11), p.approaching);
            EXPECT_EQ(marked(form->Edit12), p.receding);
        }
    }
    // A run (at its fastest pace) starts approaching and ends receding: the marks follow it.
    form->ComboBox1->setCurrentIndex(0);
    form->ScrollBar1->setValue(5000);
    form->ScrollBar3->setValue(10);
    EXPECT_NE(form->Edit13->palette().color(QPalette::Text), black);
    QTest::mouseClick(form->Button1, Qt::LeftButton); // returns when the run has ended
    EXPECT_EQ(model::ClassifyViewCase(), model::ViewCase::Receding);
    EXPECT_NE(form->Edit10->palette().color(QPalette::Text), black);
    EXPECT_EQ(form->Edit13->palette().color(QPalette::Text), black);
}

// Numbers as a person reads them: v/c 0,60 recedes at exactly 0,375 c, shown 0,38; at key 2 and
// v/c 0,8 both emission events are 37,5 px of ct ago, and the description says so for both.
TEST_F(WindowTest, DiagramNumbersRoundAsAPersonReadsThem)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    form->ScrollBar2->setValue(60);
    EXPECT_EQ(form->Edit12->text(), "Bild beim Entfernen: 0,38 c");
    EXPECT_EQ(form->Edit11->text(), "Bild bei Annäherung: 1,50 c");
    form->ScrollBar2->setValue(80);
    form->Button9->menu()->actions().at(1)->trigger(); // key 2
    const QString words = form->PaintBox1->accessibleDescription();
    EXPECT_TRUE(words.contains("vor 37,5 px Lichtweg (ct) bei x = 587,5 px"))
        << words.toStdString();
    EXPECT_TRUE(words.contains("Vorderende vor 37,5 px bei x = 662,5 px")) << words.toStdString();
}

// Tab reaches "Lichtwege" after "Info", then the model switch and the check box last.
TEST_F(WindowTest, TabReachesTheDiagramControls)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    form->Button6->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Button8);
    form->resetAllButton->setFocus(); // the last control of the control panel
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->ComboBox1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->CheckBox1);
}

// The model switch by its key, in a pause: the seen row, its read-outs, the label over it and
// the diagram change at once, the contraction read-out stays; Weiter goes on in the new world.
TEST_F(WindowTest, ModelSwitchByKeyInAPause)
{
    showSimulation();
    struct Row {
        const char *label, *length;
    };
    const Row rows[] = {{"gesehen ohne Längenkontraktion", "500,0 %"},
                        {"gesehen ohne Lichtlaufzeit", "60,0 %"},
                        {"gesehen", "300,0 %"}};
    EXPECT_EQ(form->Edit1->text(), "300,0 %");
    for (const Row &row : rows) {
        QTest::keyClick(form->windowHandle(), Qt::Key_M);
        EXPECT_EQ(form->Label8->text(), row.label);
        EXPECT_EQ(form->Edit1->text(), row.length);
        EXPECT_EQ(form->Edit8->text(), "60,0 %");
    }
    // In a paused run: the next world at once, and the run goes on in it to the end mark.
    form->ScrollBar3->setValue(10);
    bool switched = false;
    QTimer::singleShot(100, [&] {
        QTest::keyClick(form->windowHandle(), Qt::Key_P);
        QTest::keyClick(form->windowHandle(), Qt::Key_M);
        const model::ReadoutTextSet texts = model::ReadoutTexts();
        switched = form->Edit1->text().toStdString() == texts.apparentLength
                   && model::ShownWorld == model::World::NoContraction;
        QTest::keyClick(form->windowHandle(), Qt::Key_P);
    });
    QTest::keyClick(form->windowHandle(), Qt::Key_S);
    EXPECT_TRUE(switched);
    EXPECT_EQ(run::ActiveRuns, 0);
    EXPECT_GE(model::RealFront, 950.0);
    // Receding in a classical world with light at c: L_0 / (1 + β) = 100 % / 1,8.
    EXPECT_EQ(form->Edit1->text(), "55,6 %");
}

// A key moment moves the diagram on screen with the rows: its seen segment, as the screen shows
// it, spans the seen row at the exact moment (key 2: equal seen parts).
TEST_F(WindowTest, DiagramFollowsAKeyMoment)
{
    showSimulation();
    QTest::keyClick(form->windowHandle(), Qt::Key_O); // the diagram, at the seen place
    QTest::qWait(40);
    const auto atStart = SeenSegmentOnScreen(*form, true);
    QTest::keyClick(form->windowHandle(), Qt::Key_2);
    QTest::qWait(60);
    const QRect rear = inWindow(form->Image5, *form), front = inWindow(form->Image6, *form);
    const auto [first, last] = SeenSegmentOnScreen(*form, true);
    EXPECT_NE(std::pair(first, last), atStart);
    EXPECT_EQ(first, rear.x());
    EXPECT_EQ(last, inWindow(form->Shape5, *form).right());
    EXPECT_EQ(inWindow(form->Shape5, *form).x(), front.right() + 1);
}

// Bold lines for a projector: the observer's world line, the past light cone and the guides down
// to the emission events at least 3 screen pixels wide, at k = 1 and in full screen; off, as wide
// as one design pixel. Measured in the painted window, where nothing else crosses them.
TEST_F(WindowTest, BoldLinesAreAtLeastThreePixelsWide)
{
    showSimulation();
    form->resize(1920, 1080);
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    ASSERT_TRUE(form->Panel5->isVisible());
    const QColor grey(0x66, 0x66, 0x66), light(0x00, 0xe5, 0xff), observer(0xff, 0xff, 0x00);
    // Pixels of exactly `colour` in design row y near design column x (window pixels).
    auto run = [&](const QImage &image, int x, int y, const QColor &colour) {
        const QRect near = form->onScreen(QRect(x - 8, y, 17, 1));
        int count = 0;
        for (int sx = near.left(); sx <= near.right(); ++sx)
            count += QColor(image.pixel(sx, near.top())) == colour;
        return count;
    };
    // The thickness across a smooth line that falls 1 px in 3 (the light cone), from how far the
    // pixels of design column x between rows top and bottom turn from the grey to the light.
    auto across = [&](const QImage &image, int x, int top, int bottom) {
        const QRect column = form->onScreen(QRect(x, top, 1, bottom - top));
        double vertical = 0;
        for (int sy = column.top(); sy <= column.bottom(); ++sy)
            vertical += double(qBlue(image.pixel(column.left(), sy)) - grey.blue())
                        / (light.blue() - grey.blue());
        return vertical * 3 / std::sqrt(10.0);
    };
    const int panelX = 8, panelY = 432; // Panel5 in the design area
    for (double zoom : {1.0, core::FitWindow}) {
        form->setZoom(zoom);
        const double k = form->zoom();
        SCOPED_TRACE(k);
        for (bool bold : {false, true}) {
            SCOPED_TRACE(bold ? "bold" : "as designed");
            form->PaintBox1->setBoldLines(bold);
            // The object far right: the observer's world line and the left light line alone.
            form->ScrollBar1->setValue(9500);
            QImage image = grabWindow();
            const int onePixel = form->onScreen(QRect(panelX + 625, 0, 1, 1)).width();
            const int observerWidth = run(image, panelX + 625, panelY + 200, observer);
            const double lightWidth = across(image, panelX + 300, panelY + 110, panelY + 175);
            // The object approaching: the front's emission event at x = 250, 375 px of ct ago,
            // its guide alone in its row above it (over the world strip).
            form->ScrollBar1->setValue(5000);
            image = grabWindow();
            const int guideWidth = run(image, panelX + 250, panelY + 100, light);
            if (bold) {
                EXPECT_GE(observerWidth, 3);
                EXPECT_GE(lightWidth, 2.9); // the smoothed edges' sum falls a little short
                EXPECT_GE(guideWidth, 3);
            } else {
                EXPECT_EQ(observerWidth, onePixel);
                EXPECT_NEAR(lightWidth, std::max(1.0, k), 0.15);
                EXPECT_EQ(guideWidth, onePixel);
            }
        }
    }
}

// The diagram keeps its fixed texts shaped in the font of the zoom and in the language it last
// painted, and a layer for its world strip: after each change of zoom, language, world and line
// width it paints what a diagram made anew paints.
TEST_F(WindowTest, DiagramAfterAChangePaintsAsANewOne)
{
    showSimulation();
    form->resize(1920, 1080);
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    form->ScrollBar1->setValue(6800);
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"first paint", [] {}},
        {"k = 1", [&] { form->setZoom(1.0); }},
        {"English", [] { ASSERT_TRUE(ui::UseLanguage(ui::Language::English)); }},
        {"no contraction", [&] { QTest::keyClick(form->windowHandle(), Qt::Key_M); }},
        {"light at once", [&] { QTest::keyClick(form->windowHandle(), Qt::Key_M); }},
        {"bold", [&] { form->PaintBox1->setBoldLines(true); }},
        {"full screen's k", [&] { form->setZoom(core::FitWindow); }},
        {"German", [] { ui::UseLanguage(ui::Language::German); }},
        {"relativistic", [&] { QTest::keyClick(form->windowHandle(), Qt::Key_M); }},
        {"not bold", [&] { form->PaintBox1->setBoldLines(false); }},
    };
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        const QImage painted =
            form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QWidget panel; // grey as Panel5
        panel.setAutoFillBackground(true);
        panel.setPalette(form->Panel5->palette());
        auto *fresh = new ui::LightPathDiagram(&panel);
        panel.resize(form->PaintBox1->size());
        fresh->resize(form->PaintBox1->size());
        fresh->setZoom(form->zoom(), QPoint(8, 432)); // Panel5's place in the design area
        fresh->setBoldLines(form->PaintBox1->boldLines());
        EXPECT_TRUE(painted == fresh->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    ui::UseLanguage(ui::Language::German);
}

// After every change the screen shows the diagram as it paints afresh: each step repaints all
// that moves with the object, and a change of speed, world, place, object, line width, zoom or
// language repaints what it changes. At k = 1 and zoomed, with small steps and jumps of the
// slider; each change is followed by a few frames. The screen is the window's backing store,
// and the fresh paint a repaint of the whole diagram into it (a grab would paint into an image
// of another format, where the smoothed lines blend otherwise).
TEST_F(WindowTest, ScreenShowsTheDiagramAsPaintedAfreshAfterEveryStep)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    ASSERT_TRUE(form->PaintBox1->isVisible());

    auto key = [&](Qt::Key k) { return [&, k] { QTest::keyClick(form->windowHandle(), k); }; };
    auto slider = [&](int value) { return [&, value] { form->ScrollBar1->setValue(value); }; };
    std::vector<std::pair<std::string, std::function<void()>>> changes;
    for (int position = 5000; position <= 9500; position += 250)
        changes.push_back({"position " + std::to_string(position), slider(position)});
    for (int position : {7380, 7381, 7390, 7400, 6000, 9000, 5600, 7375})
        changes.push_back({"jump to " + std::to_string(position), slider(position)});
    changes.insert(changes.end(),
                   {{"speed 0,3", [&] { form->ScrollBar2->setValue(30); }},
                    {"speed 0,9", [&] { form->ScrollBar2->setValue(90); }},
                    {"seen position", key(Qt::Key_O)},
                    {"step seen", slider(7000)},
                    {"no contraction", key(Qt::Key_M)},
                    {"step", slider(7100)},
                    {"light at once", key(Qt::Key_M)},
                    {"step at once", slider(7200)},
                    {"relativistic", key(Qt::Key_M)},
                    {"rocket", [&] { QTest::mouseClick(form->RadioButton2, Qt::LeftButton); }},
                    {"bold", key(Qt::Key_B)},
                    {"step bold", slider(7300)},
                    {"full screen's k", [&] { form->resize(1920, 1080); }},
                    {"step zoomed", slider(7310)},
                    {"English", [] { ASSERT_TRUE(ui::UseLanguage(ui::Language::English)); }},
                    {"jump zoomed", slider(5100)},
                    {"German", [] { ASSERT_TRUE(ui::UseLanguage(ui::Language::German)); }},
                    {"approach zoomed", slider(6900)}});
    for (const auto &[what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        QTest::qWait(3 * 17);
        const QRect area(form->PaintBox1->mapTo(form.get(), QPoint()), form->PaintBox1->size());
        auto screen = [&] {
            return form->screen()
                ->grabWindow(form->winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32)
                .copy(area);
        };
        const QImage shown = screen();
        form->PaintBox1->repaint();
        const QImage fresh = screen();
        if (shown != fresh) {
            shown.save(QStringLiteral("diagram-stale-screen.png"));
            fresh.save(QStringLiteral("diagram-fresh.png"));
        }
        ASSERT_TRUE(shown == fresh) << "see diagram-stale-screen.png and diagram-fresh.png";
    }
    ui::UseLanguage(ui::Language::German);
}

// A guide leaves out the read-outs and the model switch, which lie over it and hide it: the
// simulation panel looks exactly as it would with one unbroken guide over each seen end. At every
// 100th slider step, with "Ort wie gesehen" on (as the diagram comes) and off (no guide then), at
// the window's first zoom, in the projector mode (its read-outs follow their texts) and at full
// screen's k.
TEST_F(WindowTest, GuidesLeaveOutOnlyWhatIsHiddenAnyway)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    ASSERT_TRUE(form->PaintBox1->isVisible());
    const QColor cyan = form->Shape4->pen();
    int cuts = 0;
    std::vector<std::pair<std::string, std::function<void()>>> setups = {
        {"first zoom", [] {}},
        {"projector mode", [&] { QTest::keyClick(form->windowHandle(), Qt::Key_B); }},
        {"full screen's k", [&] { form->resize(1920, 1080); }},
        {"pinned, large", [&] { QTest::keyClick(form->windowHandle(), Qt::Key_O); }},
        {"pinned, small", [&] { QTest::keyClick(form->windowHandle(), Qt::Key_B); }}};
    for (const auto &[what, setup] : setups) {
        setup();
        const core::SeenPlace place =
            form->CheckBox1->isChecked() ? core::SeenPlace::AsSeen : core::SeenPlace::Pinned;
        for (int position = 5000; position <= 9500; position += 100) {
            SCOPED_TRACE(what + ", position " + std::to_string(position));
            form->ScrollBar1->setValue(position);
            const QImage pieces = form->Panel1->grab().toImage();

            std::vector<QWidget *> shownPieces;
            for (QWidget *s : form->Panel1->findChildren<platform::Shape *>())
                if (s->isVisible() && static_cast<platform::Shape *>(s)->pen() == cyan)
                    shownPieces.push_back(s);
            const core::ViewGeometry g = core::ComputeViewGeometry(place);
            std::vector<std::unique_ptr<platform::Shape>> whole;
            for (int x : {g.seenRear, g.seenFront}) {
                if (x < 0 || x >= 1000 || place == core::SeenPlace::Pinned)
                    continue;
                auto guide = std::make_unique<platform::Shape>(form->Panel1);
                guide->setColors(cyan, cyan);
                // From over the upper row (in the projector mode from under the read-outs above
                // it) to the panel's bottom.
                const int top = form->rowPlaces().realTop - (form->projectorMode() ? 3 : 12);
                QRect column = form->onScreen(QRect(8 + x, 8 + top, 1, 417 - top))
                                   .translated(-form->Panel1->pos());
                if (form->projectorMode()) { // as wide as the observer line there
                    const core::projector::Span wide = core::projector::Widened(
                        {column.left(), column.width()}, core::projector::ObserverLinePixels);
                    column.setLeft(wide.start);
                    column.setWidth(wide.length);
                }
                guide->setGeometry(column);
                guide->stackUnder(form->Shape4);
                guide->show();
                whole.push_back(std::move(guide));
            }
            ASSERT_GE(shownPieces.size(), whole.size()) << "a guide is missing";
            cuts += int(shownPieces.size() - whole.size());
            for (QWidget *s : shownPieces)
                s->hide();
            const QImage unbroken = form->Panel1->grab().toImage();
            for (QWidget *s : shownPieces)
                s->show();
            if (pieces != unbroken) {
                pieces.save(QStringLiteral("guides-in-pieces.png"));
                unbroken.save(QStringLiteral("guides-unbroken.png"));
            }
            ASSERT_TRUE(pieces == unbroken) << "see guides-in-pieces.png and guides-unbroken.png";
        }
    }
    EXPECT_GT(cuts, 0) << "no guide ever passed under a read-out";
}

// The world strip shows white at 48/255 over the panel's grey 0x66 (102 + 153 · 48/255 = 130.8
// in each channel) between its world lines, from just below "now" to the plot's bottom edge;
// "now" runs across it in its own colour. In the three worlds, at the window's first zoom and in
// full screen.
TEST_F(WindowTest, WorldStripIsWhiteAt48OverThePanel)
{
    showSimulation();
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    form->ScrollBar1->setValue(5400); // approaching, the strip left of the observer
    for (const bool zoomed : {false, true}) {
        if (zoomed)
            form->resize(1920, 1080);
        for (int world = 0; world < 3; ++world) {
            SCOPED_TRACE(::testing::Message() << (zoomed ? "zoomed" : "k as it starts") << ", world "
                                              << world);
            QTest::qWait(40);
            const QImage image = grabWindow();
            const core::diagram::Scene s = core::diagram::ComputeScene();
            auto xAt = [](const core::diagram::Line &l, double y) {
                return l.from.x + (l.to.x - l.from.x) * (y - l.from.y) / (l.to.y - l.from.y);
            };
            // Where a light line, a guide or the observer's world line crosses the strip.
            auto crossed = [&](double x, double y) {
                const double ctAgo = (y - core::diagram::NowY) * core::diagram::TimeScale;
                for (const double line : {xAt(s.lightLeft, y), xAt(s.lightRight, y)})
                    if (model::WorldDelaysLight() && std::abs(x - line) < 8)
                        return true;
                for (const double column : {s.rearEvent.x, s.frontEvent.x, model::ObserverX})
                    if (std::abs(x - column) < 6)
                        return true;
                return ctAgo < 0;
            };
            // Rows a few pixels below "now", in the middle and above the bottom edge; the column
            // halfway between the world lines there.
            for (const double y : {core::diagram::NowY + 4.0,
                                   (core::diagram::NowY + core::diagram::PlotBottom) / 2.0,
                                   core::diagram::PlotBottom - 4.0}) {
                const double x = (xAt(s.rearWorldLine, y) + xAt(s.frontWorldLine, y)) / 2;
                if (x < 2 || x > core::diagram::Width - 2 || crossed(x, y))
                    continue;
                const QPoint at = form->onScreen(QRect(8 + int(x), 432 + int(y), 1, 1)).topLeft();
                const QColor c = image.pixelColor(at);
                SCOPED_TRACE(::testing::Message() << "design (" << x << ", " << y << ")");
                for (int channel : {c.red(), c.green(), c.blue()})
                    EXPECT_NEAR(channel, 130.8, 1.0);
            }
            const double x = (s.rearWorldLine.from.x + s.frontWorldLine.from.x) / 2;
            const QPoint now =
                form->onScreen(QRect(8 + int(x), 432 + core::diagram::NowY, 1, 1)).topLeft();
            // (Light that arrives at once is drawn along "now".)
            if (model::WorldDelaysLight() && !crossed(x, core::diagram::NowY + 10))
                EXPECT_EQ(image.pixelColor(now), QColor(0xc8, 0xc8, 0xc8)) << "now over the strip";
            QTest::keyClick(form->windowHandle(), Qt::Key_M);
        }
    }
}
