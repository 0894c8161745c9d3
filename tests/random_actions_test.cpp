// SPDX-License-Identifier: GPL-3.0-or-later
// Random user actions, sent as real input events, with the window's invariants checked after
// every one: during runs, during pauses and while idle; among them the display's (a resize by
// hand, Ctrl+0, F11, Escape), the sliders' keys (Shift with an arrow too), the pace, the light
// paths and the model switch, and the teacher's toolkit (the moment keys, the key help,
// snapshots). Seeded
// and reproducible:
//   QUORVANZ_SEED=N      the seed (printed at the start; default: a fresh one)
//   QUORVANZ_ACTIONS=N   how many actions in all (default 30000)
//   QUORVANZ_SECONDS=N   stop sending actions after this long (default 40)
// A round starts a fresh window and ends with "Ende", with the window's frame, after
// QUORVANZ_ACTIONS / 3 actions, or when the time is up (on a busy machine a round of that many
// actions takes minutes).
#include "gui_support.h"

#include "model/appearance.h"
#include "model/readouts.h"
#include "platform/shape.h"
#include "core/ProjectorLayout.h"
#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <random>
#include <utility>

namespace {

// Where Ctrl+S saves during the test: a folder of its own, by XDG's user-dirs.dirs.
QString PicturesFolder;

int envInt(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Where the actions were sent, to show that the rounds cover runs and pauses.
struct Stats {
    int idle = 0, running = 0, paused = 0, runsToTheEnd = 0, screenChecks = 0, freshWindows = 0;
};

// The model's and the run's state, global: a second window opened beside the one under test
// resets it, so it is taken before and put back after.
struct SharedState {
    double beta = model::Beta, stretch = model::StretchFactor, shrink = model::ShrinkFactor;
    model::World world = model::ShownWorld;
    double seenStretch = model::SeenStretch, seenShrink = model::SeenShrink;
    double realFront = model::RealFront, realRear = model::RealRear;
    double apparentRear = model::ApparentRear, apparentFront = model::ApparentFront;
    double stepCounter = run::StepCounter;
    bool paused = run::Paused, stopRequested = run::StopRequested, closing = run::Closing;
    int activeRuns = run::ActiveRuns;

    void restore() const
    {
        model::Beta = beta, model::StretchFactor = stretch, model::ShrinkFactor = shrink;
        model::ShownWorld = world, model::SeenStretch = seenStretch, model::SeenShrink = seenShrink;
        model::RealFront = realFront, model::RealRear = realRear;
        model::ApparentRear = apparentRear, model::ApparentFront = apparentFront;
        run::StepCounter = stepCounter, run::Paused = paused;
        run::StopRequested = stopRequested, run::Closing = closing, run::ActiveRuns = activeRuns;
    }
};

class Monkey {
public:
    Stats stats;

    Monkey(TForm1 &form, std::mt19937 &random, int budget, QDeadlineTimer deadline)
        : form_(form), random_(random), budget_(budget), deadline_(deadline)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        // The menu of "Moment", opened by a key on its button, has an event loop of its own,
        // which may run inside a tick (a timer never fires inside its own timeout); it is
        // answered by a timer of its own, as a user would: an entry, or Escape.
        QObject::connect(&menuTimer_, &QTimer::timeout, [this] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                answerMenu(menu);
        });
    }

    // Runs the round until the window closes or the budget is spent; returns actions sent.
    int play()
    {
        timer_.start(0);
        menuTimer_.start(5);
        while (form_.isVisible() && !over()) {
            step();
            QApplication::processEvents();
        }
        timer_.stop();
        menuTimer_.stop();
        if (form_.isVisible())
            form_.windowHandle()->close(); // as the window manager closes it
        QApplication::processEvents();
        check("the end of the round");
        return sent_;
    }

private:
    // The round is over: its actions are spent, its time is up, or a check failed.
    bool over() const
    {
        return sent_ >= budget_ || deadline_.hasExpired() || ::testing::Test::HasFatalFailure();
    }

    // Inside a run that an action started, the run's event pump calls this at every pass: the
    // actions sent from here act on the running or paused run.
    void tick()
    {
        if (depth_ != 1 || !startedRun_ || run::ActiveRuns != 1)
            return;
        if (over() && form_.isVisible()) {
            form_.windowHandle()->close(); // the round is over; nobody would press Weiter
            return;
        }
        if (std::uniform_int_distribution(0, 2)(random_) == 0)
            step();
    }

    void step()
    {
        if (!form_.isVisible() || over())
            return;
        ++depth_;
        ++(run::ActiveRuns == 0 ? stats.idle : run::Paused ? stats.paused : stats.running);
        const std::string what = act();
        ++sent_;
        check(what);
        if (depth_ == 1 && startedRun_) {
            startedRun_ = false;
            stats.runsToTheEnd += model::RealFront >= model::EndFront;
        }
        --depth_;
    }

    std::string act()
    {
        const bool infoShown = form_.Panel4->isVisible();
        const int choice = std::uniform_int_distribution(0, 99)(random_);
        if (infoShown && choice < 60) {
            click(form_.Button7);
            return "Simulation";
        }
        if (choice < 60 && infoShown)
            return keyOnFocus();
        if (infoShown)
            return keyOnFocus();
        if (choice < 10) {
            if (depth_ == 1)
                startedRun_ = true;
            click(form_.Button1);
            return "Start";
        }
        if (choice < 20) {
            QPushButton *shown = form_.Button3->isVisible() ? form_.Button3 : form_.Button5;
            click(shown);
            return shown->text().toStdString();
        }
        if (choice < 24) {
            click(form_.Button4);
            return "Reset";
        }
        if (choice < 25 && std::uniform_int_distribution(0, 20)(random_) == 0) {
            switch (std::uniform_int_distribution(0, 2)(random_)) {
            case 0:
                click(form_.Button2);
                return "Ende";
            case 1:
                QTest::keyClick(form_.windowHandle(), Qt::Key_Q, Qt::ControlModifier);
                return "Ctrl+Q";
            default:
                break;
            }
            form_.windowHandle()->close();
            return "close by the frame";
        }
        if (choice < 28) {
            click(form_.Button6);
            return "Info";
        }
        if (choice < 36) {
            QRadioButton *radio[] = {form_.RadioButton1, form_.RadioButton2, form_.RadioButton3};
            QRadioButton *r = radio[std::uniform_int_distribution(0, 2)(random_)];
            click(r);
            return r->text().toStdString();
        }
        if (choice < 50)
            return slide(form_.ScrollBar1);
        if (choice < 62)
            return slide(form_.ScrollBar2);
        if (choice < 66)
            return pace();
        if (choice < 74)
            return holdKeyOnFocus();
        if (choice < 76)
            return display();
        if (choice < 80)
            return diagram();
        if (choice < 85)
            return toolkit();
        return keyOnFocus();
    }

    // The classroom display: the window resized by hand, Ctrl+0 (fit or 1:1), F11 (full screen),
    // Escape (out of full screen).
    std::string display()
    {
        switch (std::uniform_int_distribution(0, 4)(random_)) {
        case 0:
            QTest::keyClick(form_.windowHandle(), Qt::Key_0, Qt::ControlModifier);
            return "Ctrl+0";
        case 1:
            QTest::keyClick(form_.windowHandle(), Qt::Key_F11);
            return "F11";
        case 2: {
            const bool was = form_.isFullScreen();
            const bool help = form_.keyHelpShown(); // Escape closes the key help first
            QTest::keyClick(form_.windowHandle(), Qt::Key_Escape);
            EXPECT_EQ(form_.isFullScreen(), was && help) << "Escape and full screen";
            return was ? "Escape out of full screen" : "Escape";
        }
        default: {
            if (form_.isFullScreen())
                return "no resize in full screen";
            const QSize size(std::uniform_int_distribution(400, 2100)(random_),
                             std::uniform_int_distribution(250, 1400)(random_));
            form_.resize(size);
            return "resize to " + std::to_string(size.width()) + "x"
                   + std::to_string(size.height());
        }
        }
    }

    // The light-path diagram: "Lichtwege" and "Ort wie gesehen" by click and by their keys.
    std::string diagram()
    {
        switch (std::uniform_int_distribution(0, 4)(random_)) {
        case 4:
            QTest::keyClick(form_.windowHandle(), Qt::Key_M);
            return "M";
        case 0:
            QTest::keyClick(form_.windowHandle(), Qt::Key_L);
            return "L";
        case 1:
            QTest::keyClick(form_.windowHandle(), Qt::Key_O);
            return "O";
        case 2:
            click(form_.Button8);
            return "Lichtwege";
        default:
            if (!form_.CheckBox1->isVisible())
                return "no check box";
            click(form_.CheckBox1);
            return "Ort wie gesehen";
        }
    }

    void answerMenu(QMenu *menu)
    {
        const int entry = std::uniform_int_distribution(0, 3)(random_);
        if (entry == 3) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (int i = 0; i <= entry; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        momentExpected_ = !run::Closing;
        moment_ = model::Moments[entry];
        QTest::keyClick(menu, Qt::Key_Return);
    }

    // The teacher's toolkit: a key moment (by key, held or not, or by the menu), the key help
    // opened and closed, a snapshot saved (by key, held, or by its button) or copied.
    std::string toolkit()
    {
        QWindow *window = form_.windowHandle();
        const int which = std::uniform_int_distribution(0, 9)(random_);
        if (which < 4) {
            const int i = std::uniform_int_distribution(0, 2)(random_);
            momentExpected_ = !run::Closing;
            moment_ = model::Moments[i];
            if (which == 3 && !form_.Panel4->isVisible() && !form_.keyHelpShown()) {
                form_.Button9->menu()->actions()[i]->trigger();
                return "Moment menu " + std::to_string(i + 1);
            }
            QTest::keyClick(window, Qt::Key(Qt::Key_1 + i));
            return "key " + std::to_string(i + 1);
        }
        if (which < 7) {
            static const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_Question, Qt::Key_Escape};
            const Qt::Key key = keys[which - 4];
            QTest::keyClick(window, key, key == Qt::Key_Question ? Qt::ShiftModifier
                                                                 : Qt::NoModifier);
            return key == Qt::Key_F1 ? "F1" : key == Qt::Key_Escape ? "Escape" : "?";
        }
        if (which == 7 || heldKey_ == Qt::Key_S) { // S held down (a run it started): no Ctrl+S
            QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
            return "Ctrl+C";
        }
        // One file a press, held down or not.
        saveSent_ = form_.isVisible();
        if (which == 8 && !form_.Panel4->isVisible() && !form_.keyHelpShown()) {
            click(form_.Button10);
            return "Bild speichern";
        }
        QTest::simulateEvent(window, true, Qt::Key_S, Qt::ControlModifier, QString(), false);
        const int repeats = std::uniform_int_distribution(0, 10)(random_);
        for (int i = 0; i < repeats && form_.isVisible(); ++i)
            QTest::simulateEvent(window, true, Qt::Key_S, Qt::ControlModifier, QString(), true);
        QTest::simulateEvent(window, false, Qt::Key_S, Qt::ControlModifier, QString(), false);
        return "Ctrl+S held through " + std::to_string(repeats) + " repeats";
    }

    // A key held down on the focused control through a burst of auto-repeats, as the window
    // gets them from the display: marked as repeats, or as further presses. Among them the
    // program's keys S, P, R and I, Escape, B (the projector mode), and the arrows with Shift
    // (the position's fine step).
    std::string holdKeyOnFocus()
    {
        static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab,
                                       Qt::Key_Return, Qt::Key_S, Qt::Key_P, Qt::Key_R,
                                       Qt::Key_I, Qt::Key_Escape, Qt::Key_L, Qt::Key_O, Qt::Key_M,
                                       Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_F1, Qt::Key_B,
                                       Qt::Key_V};
        QWidget *focus = QApplication::focusWidget();
        if (focus == form_.ScrollBar3)
            return pace(); // a held arrow would make the next run slow
        const Qt::Key key = keys[std::uniform_int_distribution(0, 17)(random_)];
        const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right;
        const Qt::KeyboardModifiers mods =
            arrow && std::uniform_int_distribution(0, 1)(random_) ? Qt::ShiftModifier
                                                                  : Qt::NoModifier;
        if (key >= Qt::Key_1 && key <= Qt::Key_3) {
            momentExpected_ = !run::Closing;
            moment_ = model::Moments[key - Qt::Key_1];
        }
        const int repeats = std::uniform_int_distribution(1, 20)(random_);
        const bool flagged = std::uniform_int_distribution(0, 1)(random_);
        if (depth_ == 1 && (key == Qt::Key_S || (key == Qt::Key_Space && focus == form_.Button1)))
            startedRun_ = true;
        QWindow *window = form_.windowHandle();
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        const Qt::Key outerHeld = std::exchange(heldKey_, key);
        QTest::simulateEvent(window, true, key, mods, text, false);
        for (int i = 0; i < repeats && form_.isVisible(); ++i) {
            if (flagged)
                QTest::simulateEvent(window, false, key, mods, text, true);
            QTest::simulateEvent(window, true, key, mods, text, flagged);
        }
        QTest::simulateEvent(window, false, key, mods, text, false);
        heldKey_ = outerHeld;
        return "key " + std::to_string(int(key)) + (mods == Qt::ShiftModifier ? " with Shift" : "")
               + " held through " + std::to_string(repeats) + " repeats on "
               + (focus ? focus->objectName().toStdString() : "nothing");
    }

    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    void click(QWidget *w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, {}, at); }

    static QRect thumbOf(QScrollBar *bar) { return ScrollBarPart(bar, QStyle::SC_ScrollBarSlider); }

    // Arrow steps, page steps, Shift with an arrow (the position's fine step) and drags of the
    // thumb.
    std::string slide(QScrollBar *bar)
    {
        const std::string name = bar->objectName().toStdString();
        const int how = std::uniform_int_distribution(0, 3)(random_);
        switch (how) {
        case 2:
            bar->setFocus();
            QTest::keyClick(bar, std::uniform_int_distribution(0, 1)(random_) ? Qt::Key_Right
                                                                             : Qt::Key_Left,
                            Qt::ShiftModifier);
            return name + " Shift+arrow";
        case 0:   // arrow
        case 1: { // page
            static const Qt::Key keys[2][2] = {{Qt::Key_Right, Qt::Key_Left},
                                               {Qt::Key_PageUp, Qt::Key_PageDown}};
            bar->setFocus();
            QTest::keyClick(bar, keys[how][std::uniform_int_distribution(0, 1)(random_)]);
            return name + (how == 0 ? " arrow" : " page");
        }
        default: {
            const QPoint from = thumbOf(bar).center();
            const QPoint to(std::uniform_int_distribution(0, bar->width() - 1)(random_),
                            from.y());
            QTest::mousePress(bar, Qt::LeftButton, {}, from);
            QTest::mouseMove(bar, (from + to) / 2);
            QTest::mouseMove(bar, to);
            QTest::mouseRelease(bar, Qt::LeftButton, {}, to);
            return name + " drag";
        }
        }
    }

    // The pace slider, kept near its fast end so that runs stay short.
    std::string pace()
    {
        QScrollBar *bar = form_.ScrollBar3;
        bar->setFocus();
        // Shown inverted: Right (or a click on the track right of the thumb) is faster.
        const bool faster = bar->value() > 14 || std::uniform_int_distribution(0, 1)(random_);
        if (std::uniform_int_distribution(0, 1)(random_)) {
            QTest::keyClick(bar, faster ? Qt::Key_Right : Qt::Key_Left);
        } else {
            const QRect thumb = thumbOf(bar);
            const int x = faster ? (thumb.right() + bar->width()) / 2 : thumb.left() / 2;
            click(bar, QPoint(x, thumb.center().y()));
        }
        return "pace";
    }

    std::string keyOnFocus()
    {
        static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Up,    Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_Return};
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            focus = &form_;
        if (focus == form_.ScrollBar3)
            return pace(); // Home and End would make the next run slow
        const Qt::Key key = keys[std::uniform_int_distribution(0, 8)(random_)];
        if (key == Qt::Key_Space && qobject_cast<QPushButton *>(focus) == form_.Button1
            && depth_ == 1)
            startedRun_ = true;
        QTest::keyClick(focus, key);
        return "key " + std::to_string(int(key)) + " on " + focus->objectName().toStdString();
    }

    void check(const std::string &after)
    {
        SCOPED_TRACE("after " + after + " (action " + std::to_string(sent_) + ")");
        // The zoom that the window's size and the zoom wanted give, and every view at its
        // place in the simulation panel (design pixels, at k = 1 the same on screen).
        ASSERT_DOUBLE_EQ(form_.zoom(), core::ChooseZoom(form_.wantedZoom(), form_.width(),
                                                       form_.height(), form_.designHeight()));
        const QPoint panel = form_.Panel1->pos();
        auto inPanel = [&](int x, int y, int w, int h) {
            return form_.onScreen(QRect(8 + x, 8 + y, w, h)).translated(-panel);
        };
        const core::ViewGeometry g = core::ComputeViewGeometry(form_.seenPlace());
        // The rows at 112 and 224, in the projector mode further apart (rowPlaces).
        const core::projector::RowPlaces rows = form_.rowPlaces();
        const core::projector::RowPlaces fixed{112, 202, 22, 224};
        ASSERT_EQ(rows, form_.projectorMode() ? core::projector::ProjectorRows(
                                                    core::projector::FontPixels(form_.designHeight()))
                                              : fixed);
        ASSERT_EQ(form_.Image1->geometry(), inPanel(g.realLeft, rows.realTop, g.realWidth, 90));
        ASSERT_EQ(form_.Image2->geometry(), inPanel(g.apparentLeft, rows.seenTop, g.apparentWidth, 90));
        // Predict first hides the seen row, its read-outs and label, whatever else happens.
        const bool hidden = form_.answerHidden();
        ASSERT_EQ(form_.Image2->isHidden(), g.split || hidden);
        ASSERT_EQ(form_.Image5->isHidden(), !g.split || hidden);
        ASSERT_EQ(form_.Image6->isHidden(), !g.split || hidden);
        for (const QWidget *answer : std::initializer_list<const QWidget *>{
                 form_.Edit1, form_.Edit4, form_.Edit5, form_.Label8})
            ASSERT_EQ(answer->isHidden(), hidden) << answer->objectName().toStdString();
        if (g.split) {
            ASSERT_EQ(form_.Image5->geometry(), inPanel(625 - g.leftWidth, rows.seenTop, g.leftWidth, 90));
            ASSERT_EQ(form_.Image6->geometry(), inPanel(625, rows.seenTop, g.rightWidth, 90));
            // The halves meet on the observer line; in the projector mode the line is widened
            // about that seam.
            const QRect line = form_.Shape3->geometry();
            if (form_.projectorMode())
                ASSERT_TRUE(line.left() <= form_.Image6->x() && form_.Image6->x() <= line.right())
                    << "the seam off the wide observer line";
            else
                ASSERT_EQ(form_.Image6->x(), line.x()) << "a gap at the observer line";
        }
        // The diagram: shown while "Lichtwege" is pressed on the simulation, under the
        // simulation panel; its guides over the emission events, and at the seen place on the
        // seen row's ends. In the projector mode it stands in the control panel's place.
        const bool diagram = form_.Button8->isChecked() && !form_.Panel4->isVisible();
        const bool large = diagram && form_.projectorMode();
        ASSERT_EQ(form_.Panel2->isHidden(), large);
        ASSERT_TRUE(large || form_.rect().contains(form_.Panel2->geometry()))
            << "buttons off the window";
        ASSERT_EQ(form_.Panel5->isVisible(), diagram && form_.isVisible());
        const core::projector::DiagramPanel place = core::projector::ArrangeDiagram(
            core::projector::FontPixels(core::projector::DiagramDesignHeight));
        ASSERT_EQ(form_.designHeight(), large     ? core::projector::DiagramDesignHeight
                                        : diagram ? core::DesignHeight + 311
                                                  : core::DesignHeight);
        // A guide's column, as wide as the observer line with the diagram in the projector mode.
        auto guideColumn = [&](int x) {
            // From over the upper row (under the read-outs above it in the projector mode) to
            // the panel's bottom.
            const int top = rows.realTop - (form_.projectorMode() ? 3 : 12);
            QRect column = inPanel(x, top, 1, 417 - top);
            if (large) {
                const core::projector::Span wide = core::projector::Widened(
                    {column.left(), column.width()}, core::projector::ObserverLinePixels);
                column.setLeft(wide.start);
                column.setWidth(wide.length);
            }
            return column;
        };
        if (diagram) {
            ASSERT_EQ(form_.Panel5->geometry(),
                      form_.onScreen(large ? QRect(8, place.top, 1000, place.height)
                                           : QRect(8, 432, 1000, 304)));
            for (auto [guide, x] : {std::pair{form_.Shape4, g.seenRear},
                                    std::pair{form_.Shape5, g.seenFront}}) {
                // Drawn into the rows only at the seen place, where they meet the seen ends.
                const bool drawn = form_.CheckBox1->isChecked() && !form_.answerHidden() && x >= 0
                                   && x < 1000;
                ASSERT_EQ(guide->isHidden(), !drawn);
                if (!drawn)
                    continue;
                // In pieces: with the read-outs and the model switch over it, which hide it, they
                // fill its column, and none reaches under one of those.
                const QRect column = guideColumn(x);
                QRegion filled;
                std::vector<QRect> covers;
                for (const QWidget *c : std::initializer_list<const QWidget *>{
                         form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4, form_.Edit5,
                         form_.Edit6, form_.ComboBox1, form_.restLengthName, form_.restLeftName,
                         form_.restRightName, form_.seenLeftName, form_.seenRightName,
                         form_.seenLengthName, form_.seenBeyondLeft, form_.seenBeyondRight})
                    if (!c->isHidden() && c->x() <= column.left()
                        && c->geometry().right() >= column.right()) {
                        covers.push_back(c->geometry());
                        filled += c->geometry() & column;
                    }
                for (const auto *piece : form_.Panel1->findChildren<platform::Shape *>()) {
                    if (piece->isHidden() || piece->pen() != guide->pen()
                        || !piece->geometry().intersects(column))
                        continue;
                    for (const QRect &c : covers)
                        ASSERT_FALSE(piece->geometry().intersects(c)) << "a guide under a read-out";
                    filled += piece->geometry();
                }
                ASSERT_EQ(filled, QRegion(column)) << "a gap in a guide";
            }
            // No piece is left anywhere else.
            for (const auto *piece : form_.Panel1->findChildren<platform::Shape *>())
                if (!piece->isHidden() && piece->pen() == form_.Shape4->pen()) {
                    bool onAGuide = false;
                    for (int x : {g.seenRear, g.seenFront})
                        onAGuide = onAGuide
                                   || (x >= 0 && x < 1000
                                       && guideColumn(x).contains(piece->geometry()));
                    ASSERT_TRUE(onAGuide) << "a piece of a guide left behind";
                }
            if (form_.CheckBox1->isChecked()) {
                const QWidget *rear = g.split ? form_.Image5 : form_.Image2;
                const QWidget *front = g.split ? form_.Image6 : form_.Image2;
                // The widened guides of the projector mode cover the seen image's end column.
                auto covers = [](const QWidget *guide, int x) {
                    return guide->x() <= x && x <= guide->geometry().right();
                };
                if (!form_.Shape4->isHidden()) {
                    if (large)
                        ASSERT_TRUE(covers(form_.Shape4, rear->x())) << "rear guide off the seen image";
                    else
                        ASSERT_EQ(rear->x(), form_.Shape4->x()) << "rear guide off the seen image";
                }
                // Exactly on the pixel; below k = 1 a half of one design pixel keeps one screen
                // pixel (the zoom's rule), so it may reach one pixel past its guide.
                const int slack = form_.zoom() < 1 ? 1 : 0;
                if (!form_.Shape5->isHidden()) {
                    if (large)
                        ASSERT_TRUE(covers(form_.Shape5, front->geometry().right() + 1))
                            << "front guide off the seen image";
                    else
                        ASSERT_LE(std::abs(front->geometry().right() + 1 - form_.Shape5->x()),
                                  slack)
                            << "front guide off the seen image";
                }
            }
        } else {
            ASSERT_TRUE(form_.Shape4->isHidden() && form_.Shape5->isHidden());
        }
        // The model switch: the world shown is the one chosen, named over the seen row; the row
        // labels cover no picture and no read-out.
        static constexpr model::World worlds[] = {model::World::Relativistic,
                                                  model::World::NoContraction,
                                                  model::World::InstantLight};
        ASSERT_EQ(model::ShownWorld, worlds[form_.ComboBox1->currentIndex()]);
        ASSERT_EQ(form_.Label8->text().startsWith("gesehen ohne"),
                  model::ShownWorld != model::World::Relativistic);
        for (QWidget *label : {static_cast<QWidget *>(form_.Label7),
                               static_cast<QWidget *>(form_.Label8),
                               static_cast<QWidget *>(form_.Label11)})
            for (QWidget *other : {static_cast<QWidget *>(form_.Image1), static_cast<QWidget *>(form_.Image2),
                                   static_cast<QWidget *>(form_.Image5), static_cast<QWidget *>(form_.Image6),
                                   static_cast<QWidget *>(form_.Edit1), static_cast<QWidget *>(form_.Edit2),
                                   static_cast<QWidget *>(form_.Edit3), static_cast<QWidget *>(form_.Edit4),
                                   static_cast<QWidget *>(form_.Edit5), static_cast<QWidget *>(form_.Edit6),
                                   static_cast<QWidget *>(form_.ComboBox1)})
                if (!label->isHidden() && !other->isHidden() && other->width() > 0)
                    ASSERT_FALSE(label->geometry().intersects(other->geometry()))
                        << label->objectName().toStdString() << " over "
                        << other->objectName().toStdString();
        const bool idle = run::ActiveRuns == 0;
        if (idle || run::Paused) {
            const model::ReadoutTextSet t = model::ReadoutTexts();
            ASSERT_EQ(form_.Edit1->text().toStdString(), t.apparentLength);
            ASSERT_EQ(form_.Edit2->text().toStdString(), t.realLeft);
            ASSERT_EQ(form_.Edit3->text().toStdString(), t.realRight);
            ASSERT_EQ(form_.Edit4->text().toStdString(), t.apparentLeft);
            ASSERT_EQ(form_.Edit5->text().toStdString(), t.apparentRight);
            ASSERT_EQ(form_.Edit8->text().toStdString(), t.lorentz);
        }
        ASSERT_NE(form_.Button3->isHidden(), form_.Button5->isHidden()) << "Pause and Weiter";
        ASSERT_EQ(form_.Button5->isHidden(), !run::Paused);
        ASSERT_EQ(model::Beta, form_.ScrollBar2->value() / 100.0);
        ASSERT_EQ(form_.Edit7->text().toStdString(), model::FormatBeta(model::Beta));
        ASSERT_LE(run::ActiveRuns, 1);
        ASSERT_EQ(form_.Edit6->text(), " 100 %");
        // A key moment: the object exactly there, a run paused at it.
        if (std::exchange(momentExpected_, false) && form_.isVisible()) {
            ASSERT_EQ(model::RealFront, model::MomentFront(moment_));
            ASSERT_TRUE(run::ActiveRuns == 0 || run::Paused) << "a run went on past the moment";
        }
        // One snapshot a press (by Ctrl+S, held or not, or by "Bild speichern", which Space
        // and Return on it press too), each complete: no temporary file is left behind.
        if (form_.isVisible()) {
            const QStringList files = QDir(PicturesFolder).entryList(QDir::Files | QDir::Hidden);
            const int saved = int(files.size()) - std::exchange(files_, int(files.size()));
            if (std::exchange(saveSent_, false))
                ASSERT_EQ(saved, 1) << files.join(' ').toStdString();
            else
                ASSERT_LE(saved, 1) << files.join(' ').toStdString();
            for (const QString &file : files)
                ASSERT_TRUE(file.endsWith(".png")) << file.toStdString();
        }
        // Under the key help nothing holds the focus.
        if (form_.keyHelpShown()) {
            const QWidget *focus = QApplication::focusWidget();
            ASSERT_TRUE(!focus || !(form_.Panel2->isAncestorOf(focus)
                                    || form_.Panel4->isAncestorOf(focus)));
        }
        // The focus is only ever on a control the user can see.
        if (QWidget *focus = QApplication::focusWidget();
            focus && form_.isVisible() && !form_.keyHelpShown()) {
            ASSERT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
            if (form_.Panel4->isVisible())
                ASSERT_EQ(focus, form_.Button7) << "focus under the info screen";
            else
                ASSERT_NE(focus, form_.Button7);
        }
        if ((idle || run::Paused) && form_.isVisible())
            compareWithFreshWindow();
        if ((idle || run::Paused) && std::uniform_int_distribution(0, 99)(random_) == 0)
            checkScreen();
    }

    // What a screen reader hears and a student reads is what a window opened afresh shows for the
    // same state: with its settings chosen as in the window under test (the pace, v/c, the
    // object, the info screen, the world, the diagram, the seen place, predict, the large text)
    // and the model and the run's flags as they stand, every control's accessible name and
    // description and its tooltip are the same, and so are the texts of those shown, the
    // controls shown, and the Moment menu's captions. (While a run moves, its words follow at its
    // end or pause: compared idle and paused.)
    void compareWithFreshWindow()
    {
        const SharedState state;
        {
            TForm1 fresh; // its start-up puts the model at the start: it is put back below
            fresh.ScrollBar3->setValue(form_.ScrollBar3->value());
            fresh.ScrollBar2->setValue(form_.ScrollBar2->value());
            const QRadioButton *radio[] = {form_.RadioButton1, form_.RadioButton2,
                                           form_.RadioButton3};
            QRadioButton *freshRadio[] = {fresh.RadioButton1, fresh.RadioButton2,
                                          fresh.RadioButton3};
            for (int i = 0; i < 3; ++i)
                if (radio[i]->isChecked())
                    freshRadio[i]->click();
            if (form_.Panel4->isHidden())
                fresh.Button7->click();
            fresh.ComboBox1->setCurrentIndex(form_.ComboBox1->currentIndex());
            fresh.Button8->setChecked(form_.Button8->isChecked());
            fresh.Button8Click();
            fresh.CheckBox1->setChecked(form_.CheckBox1->isChecked());
            fresh.predictButton->setChecked(form_.predictButton->isChecked());
            fresh.setProjectorMode(form_.projectorMode());
            state.restore();
            fresh.ShowState();
            ++stats.freshWindows;
            for (QWidget *w : form_.findChildren<QWidget *>()) {
                const QString name = w->objectName();
                // The snapshot's message and the key help come and go by themselves, the focus
                // mark with the focus.
                if (name.isEmpty() || name == "Label6" || name == "Panel6" || name == "FocusMark")
                    continue;
                const QWidget *f = fresh.findChild<QWidget *>(name);
                ASSERT_TRUE(f) << name.toStdString();
                const std::string what = name.toStdString();
                ASSERT_EQ(w->accessibleName().toStdString(), f->accessibleName().toStdString()) << what;
                ASSERT_EQ(w->accessibleDescription().toStdString(),
                          f->accessibleDescription().toStdString())
                    << what;
                ASSERT_EQ(w->toolTip().toStdString(), f->toolTip().toStdString()) << what;
                ASSERT_EQ(w->isHidden(), f->isHidden()) << what;
                if (w->isHidden())
                    continue;
                if (const auto *edit = qobject_cast<const QLineEdit *>(w))
                    ASSERT_EQ(edit->text().toStdString(),
                              static_cast<const QLineEdit *>(f)->text().toStdString())
                        << what;
                if (const auto *label = qobject_cast<const QLabel *>(w))
                    ASSERT_EQ(label->text().toStdString(),
                              static_cast<const QLabel *>(f)->text().toStdString())
                        << what;
                if (const auto *button = qobject_cast<const QAbstractButton *>(w))
                    ASSERT_EQ(button->text().toStdString(),
                              static_cast<const QAbstractButton *>(f)->text().toStdString())
                        << what;
            }
            const QList<QAction *> moments = form_.Button9->menu()->actions();
            const QList<QAction *> freshMoments = fresh.Button9->menu()->actions();
            ASSERT_EQ(moments.size(), freshMoments.size());
            for (qsizetype i = 0; i < moments.size(); ++i)
                ASSERT_EQ(moments[i]->text().toStdString(), freshMoments[i]->text().toStdString())
                    << "moment " << i + 1;
        }
        state.restore();
    }

    // What the window shows on screen (the backing store that the platform displays) is the
    // current state within one frame: the screen that is shown, and on the simulation the views
    // and read-outs, have the same pixels as the window renders afresh. (The control panel is
    // left out: Qt repaints a slider's hover and press states lazily, which is no stale model.)
    void checkScreen()
    {
        // An open popup (the model switch's list) holds the window's updates until it closes.
        if (!form_.isVisible() || QApplication::activePopupWidget())
            return;
        const QRect area = form_.Panel4->isVisible()
                               ? QRect(form_.Image3->mapTo(&form_, QPoint()), form_.Image3->size())
                               : form_.Panel1->geometry();
        QImage shown, current;
        auto caughtUp = [&] {
            shown = form_.screen()
                        ->grabWindow(form_.winId())
                        .toImage()
                        .convertToFormat(QImage::Format_RGB32)
                        .copy(area);
            current = form_.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(area);
            return shown == current;
        };
        // A change reaches the screen with the next frame, which the frame pacer may hold back
        // by up to a frame and a busy machine delays further: wait for it (nothing moves while
        // idle or paused), up to a time no frame takes. A screen that stays stale fails below.
        const bool caught = QTest::qWaitFor(caughtUp, 2000);
        ++stats.screenChecks;
        // The diagram's seen segment, as painted now, spans the seen row's ends; while the
        // answer is hidden, there is none.
        if (form_.Panel5->isVisible() && form_.answerHidden())
            ASSERT_EQ(SeenSegmentOnScreen(form_).first, -1) << "the answer shows in the diagram";
        else if (form_.Panel5->isVisible()) {
            const core::ViewGeometry g = core::ComputeViewGeometry(form_.seenPlace());
            const int left = std::clamp(g.seenRear, 0, 1000);
            const int right = std::clamp(g.seenFront + 1, 0, 1000); // through the front tick
            const auto [first, last] = SeenSegmentOnScreen(form_);
            if (right > left) {
                // With the diagram in the projector mode the guides, as wide as the observer
                // line, cross the seen length's row at its ends.
                auto column = [&](int x) {
                    const QRect c = form_.onScreen(QRect(8 + x, 0, 1, 1));
                    if (!form_.projectorMode())
                        return std::pair{c.left(), c.right()};
                    const core::projector::Span wide = core::projector::Widened(
                        {c.left(), c.width()}, core::projector::ObserverLinePixels);
                    return std::pair{wide.start, wide.start + wide.length - 1};
                };
                int start = form_.onScreen(QRect(8 + left, 0, 1, 1)).x();
                if (g.seenRear >= 0 && g.seenRear < 1000)
                    start = std::min(start, column(g.seenRear).first);
                ASSERT_EQ(first, start);
                // Below k = 1 the front tick keeps a whole screen pixel, as the guide does.
                int end = form_.onScreen(QRect(8 + left, 0, right - left, 1)).right();
                if (g.seenFront >= 0 && g.seenFront < 1000)
                    end = std::max(end, column(g.seenFront).second);
                ASSERT_EQ(last, end);
            }
        }
        if (!caught) {
            shown.save(QStringLiteral("random-stale-screen.png"));
            current.save(QStringLiteral("random-expected-screen.png"));
            FAIL() << "the screen is stale (random-stale-screen.png against "
                      "random-expected-screen.png)";
        }
        // The diagram's moving area (above its check box and read-outs): as a repaint of it paints
        // it on the same screen (a grab paints its smoothed lines into an image of another
        // format).
        if (form_.PaintBox1->isVisible() && !form_.keyHelpShown()) {
            const QRect moving = form_.PaintBox1->movingArea();
            const QRect diagram(form_.PaintBox1->mapTo(&form_, moving.topLeft()), moving.size());
            auto onScreen = [&] {
                return form_.screen()
                    ->grabWindow(form_.winId())
                    .toImage()
                    .convertToFormat(QImage::Format_RGB32)
                    .copy(diagram);
            };
            // A frame on its way to the diagram lands first: the screen has settled when two
            // looks three frames apart agree (up to a time no frame takes). A diagram that stays
            // stale has settled too, and fails below.
            QImage before = onScreen();
            QTest::qWaitFor(
                [&] {
                    QTest::qWait(3 * 17);
                    QImage again = onScreen();
                    const bool settled = again == before;
                    before = std::move(again);
                    return settled;
                },
                2000);
            form_.PaintBox1->repaint(moving);
            const QImage repainted = onScreen();
            if (before != repainted) {
                before.save(QStringLiteral("random-stale-diagram.png"));
                repainted.save(QStringLiteral("random-expected-diagram.png"));
                FAIL() << "the diagram is stale (random-stale-diagram.png against "
                          "random-expected-diagram.png)";
            }
        }
    }

    TForm1 &form_;
    std::mt19937 &random_;
    QTimer timer_, menuTimer_;
    int budget_;
    QDeadlineTimer deadline_;
    int sent_ = 0;
    int depth_ = 0;
    bool startedRun_ = false;
    bool momentExpected_ = false;
    model::Moment moment_ = model::Moment::FrontAtObserver;
    bool saveSent_ = false; // the action was a snapshot's press
    Qt::Key heldKey_ = Qt::Key_unknown; // a key held down while a run it started goes on
    int files_ = 0;         // the files in the pictures folder
};

TEST(RandomActions, InvariantsHoldUnderAnySequence)
{
    const unsigned seed = static_cast<unsigned>(envInt("QUORVANZ_SEED", std::random_device{}()));
    const int actions = envInt("QUORVANZ_ACTIONS", 30000);
    const int seconds = envInt("QUORVANZ_SECONDS", 40);
    std::printf("seed %u; re-run this sequence alone with QUORVANZ_SEED=%u\n", seed, seed);
    std::fflush(stdout);
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QElapsedTimer clock;
    clock.start();
    int sent = 0, rounds = 0;
    Stats total;
    while (sent < actions && clock.elapsed() < seconds * 1000 && !HasFatalFailure()) {
        run::ResetState();
        model::ResetState();
        TForm1 form;
        form.ScrollBar3->setValue(10);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::setActiveWindow(&form); // keys held down reach it through its window
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        PicturesFolder = config.filePath(QStringLiteral("pictures/round%1").arg(rounds));
        QDir().mkpath(PicturesFolder);
        QFile round(config.filePath("user-dirs.dirs"));
        ASSERT_TRUE(round.open(QIODevice::WriteOnly));
        round.write("XDG_PICTURES_DIR=\"" + QFile::encodeName(PicturesFolder) + "\"\n");
        round.close();
        Monkey monkey(form, random, std::min(actions - sent, std::max(actions / 3, 1)),
                      QDeadlineTimer(std::max<qint64>(seconds * 1000 - clock.elapsed(), 0)));
        sent += monkey.play();
        ++rounds;
        total.idle += monkey.stats.idle;
        total.running += monkey.stats.running;
        total.paused += monkey.stats.paused;
        total.runsToTheEnd += monkey.stats.runsToTheEnd;
        total.screenChecks += monkey.stats.screenChecks;
        total.freshWindows += monkey.stats.freshWindows;
    }
    std::printf("%d actions in %d rounds, %.1f s (seed %u): %d idle, %d in a run, %d in a "
                "pause; %d runs reached the end mark; %d screens compared; %d fresh windows "
                "compared\n",
                sent, rounds, clock.elapsed() / 1000.0, seed, total.idle, total.running,
                total.paused, total.runsToTheEnd, total.screenChecks, total.freshWindows);
    EXPECT_GT(sent, 0);
    EXPECT_GT(total.running, 0) << "no action reached a running run";
    EXPECT_GT(total.paused, 0) << "no action reached a paused run";
}

} // namespace
