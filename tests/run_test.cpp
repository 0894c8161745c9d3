// SPDX-License-Identifier: GPL-3.0-or-later
// The run, with the pace slider at its minimum so that a whole run takes about a second. The
// actions are real clicks and key presses sent from inside the run's event pump at a chosen step.
#include "gui_support.h"

#include "model/appearance.h"
#include "model/readouts.h"
#include "core/ViewGeometry.h"

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>
#include <vector>

namespace {

class RunTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->ScrollBar3->setValue(10);
        showSimulation();
    }

    void start() { QTest::mouseClick(form->Button1, Qt::LeftButton); }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    static bool reached(double front) { return model::RealFront >= front; }

    // What the window shows is what the model says: views and read-outs.
    void expectScreenMatchesModel()
    {
        const core::ViewGeometry g = core::ComputeViewGeometry();
        EXPECT_EQ(form->Image1->x(), g.realLeft);
        EXPECT_EQ(form->Image2->geometry(), QRect(g.apparentLeft, 224, g.apparentWidth, 90));
        EXPECT_EQ(form->Image5->isHidden(), !g.split);
        const model::ReadoutTextSet t = model::ReadoutTexts();
        EXPECT_EQ(form->Edit1->text().toStdString(), t.apparentLength);
        EXPECT_EQ(form->Edit2->text().toStdString(), t.realLeft);
        EXPECT_EQ(form->Edit3->text().toStdString(), t.realRight);
        EXPECT_EQ(form->Edit4->text().toStdString(), t.apparentLeft);
        EXPECT_EQ(form->Edit5->text().toStdString(), t.apparentRight);
        EXPECT_EQ(form->Edit8->text().toStdString(), t.lorentz);
    }

    void expectEndOfRun()
    {
        EXPECT_GE(model::RealFront, 950.0);
        EXPECT_LT(model::RealFront, 950.1 + 1e-6);
        EXPECT_TRUE(run::StopRequested);
        EXPECT_FALSE(run::Paused);
        EXPECT_EQ(run::ActiveRuns, 0);
        EXPECT_EQ(form->Image1->geometry(), QRect(825, 112, 125, 90));
        EXPECT_EQ(form->Image2->geometry().left(), 825);
        EXPECT_FALSE(form->Button3->isHidden());
        EXPECT_TRUE(form->Button5->isHidden());
    }
};

TEST_F(RunTest, WholeRunEndsAtTheEndMark)
{
    std::vector<double> fronts;
    double last = -1;
    Script record({[&] {
        if (model::RealFront != last)
            fronts.push_back(last = model::RealFront);
        return false;
    }});
    start();
    expectEndOfRun();
    EXPECT_EQ(form->Image2->geometry(), QRect(825, 224, 42, 90));
    EXPECT_FALSE(form->Image2->isHidden());
    EXPECT_TRUE(form->Image5->isHidden());
    EXPECT_EQ(form->Edit1->text(), "33,3 %");
    EXPECT_EQ(form->Edit3->text(), "100,0 %");
    expectScreenMatchesModel();
    // Steps of 0.1 px from the start to the first position at or past the end mark.
    ASSERT_GE(fronts.size(), 4500u);
    EXPECT_NEAR(fronts.front(), 500.0, 1e-9);
    for (std::size_t i = 1; i < fronts.size(); ++i)
        ASSERT_NEAR(fronts[i] - fronts[i - 1], 0.1, 1e-6) << i;
    EXPECT_LT(fronts[fronts.size() - 2], 950.0);
}

TEST_F(RunTest, StartAgainRunsFromTheStart)
{
    start();
    double first = 0;
    Script script({[&] { first = model::RealFront; return true; }});
    start();
    EXPECT_NEAR(first, 500.0, 1e-9);
    expectEndOfRun();
}

TEST_F(RunTest, PauseFreezesTheSplitViewAndWeiterContinues)
{
    double pausedAt = 0;
    QRect left, right;
    int passes = 0;
    Script script({
        [&] { return reached(700) && (click(form->Button3), true); },
        [&] {
            EXPECT_TRUE(run::Paused);
            EXPECT_FALSE(form->Button5->isHidden());
            EXPECT_TRUE(form->Button3->isHidden());
            pausedAt = model::RealFront;
            return true;
        },
        [&] {
            // A few passes in, the loop sleeps in its pause: the screen shows the state it
            // stands in, and nothing moves.
            ++passes;
            if (passes == 3) {
                EXPECT_FALSE(form->Image5->isHidden());
                expectScreenMatchesModel();
                left = form->Image5->geometry();
                right = form->Image6->geometry();
            } else if (passes > 3) {
                EXPECT_EQ(form->Image5->geometry(), left);
                EXPECT_EQ(form->Image6->geometry(), right);
            }
            EXPECT_EQ(model::RealFront, pausedAt);
            return passes == 20;
        },
        [&] { click(form->Button5); return true; },
        [&] {
            EXPECT_FALSE(run::Paused);
            EXPECT_NEAR(model::RealFront, pausedAt + 0.1, 1e-9); // on from the same step
            return true;
        },
    });
    start();
    EXPECT_TRUE(script.finished());
    expectEndOfRun();
}

TEST_F(RunTest, ResetDuringARunEndsItAtTheStart)
{
    bool movedAfterReset = false;
    Script script({
        [&] { return reached(600) && (click(form->Button4), true); },
        [&] { movedAfterReset = movedAfterReset || model::RealFront != 500.0; return false; },
    });
    start();
    EXPECT_FALSE(movedAfterReset);
    EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
    EXPECT_EQ(run::ActiveRuns, 0);
    EXPECT_EQ(form->Image1->x(), 375);
    EXPECT_EQ(form->Edit1->text(), "300,0 %");
    expectScreenMatchesModel();
}

TEST_F(RunTest, ResetWhilePausedLeavesThePause)
{
    Script script({
        [&] { return reached(600) && (click(form->Button3), true); },
        [&] { click(form->Button4); return true; },
    });
    start();
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(run::Paused);
    EXPECT_EQ(run::ActiveRuns, 0);
    EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
    EXPECT_FALSE(form->Button3->isHidden());
    EXPECT_TRUE(form->Button5->isHidden());
    expectScreenMatchesModel();
}

TEST_F(RunTest, ResetWhileIdleRefreshesTheReadouts)
{
    form->ScrollBar1->setValue(7000);
    EXPECT_EQ(form->Edit2->text(), "40,0 %");
    click(form->Button4);
    EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
    EXPECT_EQ(form->Edit2->text(), "100,0 %");
    EXPECT_EQ(form->Edit1->text(), "300,0 %");
    expectScreenMatchesModel();
}

// Ende, or the window's frame, during a run or a pause: the loop ends after its step, and the
// window is closed.
TEST_F(RunTest, ClosingStopsTheRun)
{
    struct Row {
        const char *what;
        bool pauseFirst;
        bool byFrame;
    };
    for (const Row &row : {Row{"Ende while running", false, false},
                           Row{"Ende while paused", true, false},
                           Row{"frame while running", false, true},
                           Row{"frame while paused", true, true}}) {
        SCOPED_TRACE(row.what);
        SetUp();
        int stepsAfterClose = 0;
        bool closed = false;
        Script script({
            [&] { return reached(600) && (!row.pauseFirst || (click(form->Button3), true)); },
            [&] {
                if (row.byFrame)
                    form->windowHandle()->close(); // as the window manager closes it
                else
                    click(form->Button2);
                closed = true;
                return true;
            },
            [&] { ++stepsAfterClose; return false; },
        });
        start();
        EXPECT_TRUE(closed);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(run::ActiveRuns, 0);
        EXPECT_FALSE(run::Paused);
        EXPECT_LE(stepsAfterClose, 2); // the pump's second pass of the same step
        EXPECT_LT(model::RealFront, 600.5);
    }
}

// On a busy machine a click and the window manager's close reach the program in one pass of the
// event pump, in either order. A click handled after the close starts, pauses or resets nothing:
// the run ends at its step and the window stays closed.
TEST_F(RunTest, AClickThatComesWithTheCloseDoesNothing)
{
    struct Row {
        const char *what;
        bool inRun, pauseFirst;
        QPushButton *TForm1::*button;
    };
    for (const Row &row : {Row{"Pause in a run", true, false, &TForm1::Button3},
                           Row{"Start in a run", true, false, &TForm1::Button1},
                           Row{"Start in a pause", true, true, &TForm1::Button1},
                           Row{"Reset in a pause", true, true, &TForm1::Button4},
                           Row{"Weiter in a pause", true, true, &TForm1::Button5},
                           Row{"Start while idle", false, false, &TForm1::Button1},
                           Row{"Pause while idle", false, false, &TForm1::Button3}}) {
        SCOPED_TRACE(row.what);
        SetUp();
        bool stuck = false;
        // Were the loop left waiting in a pause, this would end it and say so.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stuck = run::Paused;
            run::Paused = false;
            run::StopRequested = true;
        });
        auto closeThenClick = [&] {
            form->windowHandle()->close(); // as the window manager closes it
            (form.get()->*row.button)->click();
            guard.start(2000);
        };
        double frontAtClose = 0;
        int stepsAfter = 0;
        if (row.inRun) {
            Script script({
                [&] { return reached(600) && (!row.pauseFirst || (click(form->Button3), true)); },
                [&] { frontAtClose = model::RealFront; closeThenClick(); return true; },
                [&] { ++stepsAfter; return false; },
            });
            start();
        } else {
            frontAtClose = model::RealFront;
            closeThenClick();
        }
        QApplication::processEvents();
        EXPECT_FALSE(stuck) << "the run stayed paused with the window closed";
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(run::ActiveRuns, 0);
        EXPECT_FALSE(run::Paused);
        EXPECT_LE(stepsAfter, 1);
        EXPECT_LT(std::abs(model::RealFront - frontAtClose), 0.15) << "the object moved on";
    }
}

// Start during a run puts that run back to the start; it never begins a second loop inside the
// first. Held down, it would otherwise stack one loop per key repeat.
TEST_F(RunTest, StartDuringARunRestartsIt)
{
    int presses = 0;
    std::vector<double> afterPress;
    Script script({
        [&] { return reached(800); },
        [&] {
            click(form->Button1);
            EXPECT_DOUBLE_EQ(model::RealFront, 500.0); // returned at once: no inner run
            EXPECT_EQ(run::ActiveRuns, 1);
            return ++presses == 50;
        },
        [&] { afterPress.push_back(model::RealFront); return false; },
    });
    start();
    expectEndOfRun();
    ASSERT_FALSE(afterPress.empty());
    EXPECT_LT(afterPress.front(), 500.2);
    EXPECT_GT(afterPress.size(), 4400u); // one whole run from the start after the presses
}

TEST_F(RunTest, StartWhilePausedRestartsRunning)
{
    Script script({
        [&] { return reached(600) && (click(form->Button3), true); },
        [&] { click(form->Button1); return true; },
        [&] { EXPECT_LT(model::RealFront, 500.3); return true; },
    });
    start();
    EXPECT_TRUE(script.finished());
    expectEndOfRun();
}

TEST_F(RunTest, InfoScreenDuringARun)
{
    Script script({
        [&] { return reached(600) && (click(form->Button6), true); },
        [&] { EXPECT_TRUE(form->Panel4->isVisible()); return reached(700); },
        [&] { click(form->Button7); return true; },
    });
    start();
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(form->Panel4->isVisible());
    expectEndOfRun();
}

TEST_F(RunTest, ObjectChangeDuringARunShowsAtOnce)
{
    Script script({
        [&] {
            if (!reached(700))
                return false;
            click(form->RadioButton3);
            const int cut = 625 - form->Image1->x();
            EXPECT_EQ(form->Image1->bitmap(), form->Image8->bitmap());
            EXPECT_EQ(form->Image5->bitmap(), form->Image8->bitmap().copy(0, 0, cut, 90));
            EXPECT_EQ(form->Image6->bitmap(), form->Image8->bitmap().copy(cut, 0, 125 - cut, 90));
            return true;
        },
    });
    start();
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(form->Image2->bitmap(), form->Image8->bitmap());
    expectEndOfRun();
}

// A speed change puts the object back at the start; a run that is going on, or paused, goes on
// from there at the new speed, not from where it was.
TEST_F(RunTest, SpeedChangeGoesOnFromTheStart)
{
    struct Row {
        const char *what;
        bool paused;
        Qt::Key key;
        double beta;
    };
    for (const Row &row : {Row{"during a run", false, Qt::Key_Right, 0.81},
                           Row{"during a pause", true, Qt::Key_Left, 0.79}}) {
        SCOPED_TRACE(row.what);
        SetUp();
        std::vector<double> after;
        bool changed = false;
        Script script({
            [&] { return reached(700) && (!row.paused || (click(form->Button3), true)); },
            [&] {
                changed = true;
                form->ScrollBar2->setFocus();
                QTest::keyClick(form->ScrollBar2, row.key);
                EXPECT_DOUBLE_EQ(model::Beta, row.beta);
                EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
                EXPECT_EQ(run::Paused, row.paused);
                EXPECT_EQ(form->Button5->isHidden(), !row.paused); // Weiter stays shown
                EXPECT_EQ(form->ScrollBar1->value(), 5000);
                expectScreenMatchesModel();
                if (row.paused)
                    click(form->Button5);
                return true;
            },
            [&] { after.push_back(model::RealFront); return false; },
        });
        start();
        EXPECT_TRUE(changed);
        ASSERT_GT(after.size(), 4000u); // a whole run from the start
        EXPECT_NEAR(after.front(), 500.0, 1e-9);
        expectEndOfRun();
        EXPECT_DOUBLE_EQ(model::Beta, row.beta);
        expectScreenMatchesModel();
    }
}

// The position slider's thumb shows where the object is: during a run, at its end, after Reset
// and after a speed change; and setting it moves nothing by itself.
TEST_F(RunTest, PositionSliderFollowsTheObject)
{
    std::vector<std::pair<double, int>> seen;
    Script script({[&] {
        seen.emplace_back(model::RealFront, form->ScrollBar1->value());
        return false;
    }});
    start();
    ASSERT_GT(seen.size(), 100u);
    for (const auto &[front, thumb] : seen)
        ASSERT_EQ(thumb, std::lround(front * 10)) << front;
    EXPECT_EQ(form->ScrollBar1->value(), 9500);
    click(form->Button4);
    EXPECT_EQ(form->ScrollBar1->value(), 5000);
    form->ScrollBar1->setValue(7000);
    EXPECT_DOUBLE_EQ(model::RealFront, 700.0);
    form->ScrollBar2->setValue(60);
    EXPECT_EQ(form->ScrollBar1->value(), 5000);
    EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
    expectScreenMatchesModel();
}

TEST_F(RunTest, PositionSliderDuringARunMovesIt)
{
    std::vector<double> after;
    Script script({
        [&] { return reached(600) && (form->ScrollBar1->setValue(8000), true); },
        [&] { after.push_back(model::RealFront); return false; },
    });
    start();
    ASSERT_GT(after.size(), 1400u); // the run went on from 800 instead of ending at once
    EXPECT_NEAR(after[0], 800.1, 1e-9); // the next step goes on from the slider's place
    expectEndOfRun();
    expectScreenMatchesModel();
    EXPECT_EQ(form->ScrollBar1->value(), 9500);
}

TEST_F(RunTest, PositionSliderDuringAPause)
{
    double resumedAt = 0, placed = 0;
    Script script({
        [&] { return reached(600) && (click(form->Button3), true); },
        [&] {
            // The thumb stands where the run paused; a page step moves the object 10 px on.
            const int thumb = form->ScrollBar1->value();
            EXPECT_EQ(thumb, std::lround(model::RealFront * 10));
            form->ScrollBar1->setFocus();
            QTest::keyClick(form->ScrollBar1, Qt::Key_PageUp);
            placed = (thumb + 100) / 10.0;
            EXPECT_DOUBLE_EQ(model::RealFront, placed);
            expectScreenMatchesModel();
            return true;
        },
        [&] { click(form->Button5); return true; },
        [&] { resumedAt = model::RealFront; return true; },
    });
    start();
    EXPECT_NEAR(resumedAt, placed + 0.1, 1e-9);
    expectEndOfRun();
}

// While paused the loop sleeps in the event dispatcher instead of polling it.
TEST_F(RunTest, PauseWaitsForEvents)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    int blocks = 0, wakeups = 0;
    bool counting = false;
    QObject connections; // ends both connections before the counters go out of scope
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &connections,
                     [&] { blocks += counting; });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &connections,
                     [&] { wakeups += counting; });
    Script *self = nullptr;
    Script script({[&] {
        if (!reached(600))
            return false;
        self->stop(); // no more zero-time timer while paused
        counting = true;
        click(form->Button3);
        QTimer::singleShot(300, [&] {
            counting = false;
            click(form->Button5);
        });
        return true;
    }});
    self = &script;
    start();
    EXPECT_GE(blocks, 1);
    EXPECT_LT(wakeups, 100);
    expectEndOfRun();
}

} // namespace
