// SPDX-License-Identifier: GPL-3.0-or-later
// What reaches the screen and the controls however the input and the clock behave: the frame
// pacer never loses a frame, a held key is one press, and a click that arrives together with the
// window's close starts or pauses nothing.
#include "gui_support.h"

#include "model/appearance.h"
#include "platform/framepacer.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

// ---- the frame pacer under a clock that jumps ---------------------------------------------------

// A widget that remembers which value it last painted.
class ValueView : public QWidget {
public:
    using QWidget::QWidget;
    int value = 0, painted = -1;

protected:
    void paintEvent(QPaintEvent *) override
    {
        painted = value;
        QPainter(this).fillRect(rect(), Qt::gray);
    }
};

struct ClockCase {
    const char *what;
    std::function<qint64(qint64 real, int call)> clock; // ms, from real ms and the call's number
};

void PrintTo(const ClockCase &c, std::ostream *out)
{
    *out << c.what;
}

class PacerClock : public ::testing::TestWithParam<ClockCase> {};

// Every change is painted within a few frames of real time, whatever the pacer's clock says:
// frozen, running backwards, jumping ahead between two reads (a pre-empted process), or stepping
// once by seconds (a suspended process, a clock step).
TEST_P(PacerClock, NoChangeIsEverLeftUnpainted)
{
    const ClockCase &c = GetParam();
    QElapsedTimer real;
    real.start();
    int calls = 0;
    QWidget window;
    window.resize(200, 100);
    auto *view = new ValueView(&window);
    view->setGeometry(10, 10, 50, 50);
    auto *pacer = new platform::FramePacer(&window, [&] { return c.clock(real.elapsed(), ++calls); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int change = 1; change <= 40; ++change) {
        view->value = change;
        view->update();
        // Some changes come in a burst, the rest one at a time.
        if (change % 4 != 0)
            continue;
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->painted == change; },
                                    10 * pacer->intervalMs() + 200))
            << "change " << change << " never painted; the screen shows " << view->painted;
    }
    EXPECT_GT(calls, 0) << "the pacer never read its clock";
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, PacerClock,
    ::testing::Values(
        ClockCase{"steady", [](qint64 real, int) { return real; }},
        ClockCase{"frozen", [](qint64, int) { return qint64(1000); }},
        ClockCase{"backwards", [](qint64 real, int) { return 100000 - real; }},
        // Each read lies 20 ms after the one before: as if the process were pre-empted between
        // any two reads.
        ClockCase{"preempted", [](qint64, int call) { return qint64(call) * 20; }},
        // Each read lies 3 ms after the one before: always too soon for a new frame.
        ClockCase{"crawling", [](qint64, int call) { return qint64(call) * 3; }},
        ClockCase{"suspended", [](qint64 real, int call) { return real + (call > 5 ? 10000 : 0); }},
        ClockCase{"stepped_back",
                  [](qint64 real, int call) { return real - (call > 5 ? 10000 : 0); }}),
    [](const auto &info) { return std::string(info.param.what); });

// ---- a held key is one press --------------------------------------------------------------------

class HeldKeyTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        showSimulation();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // A key held down through `repeats` auto-repeats, then released, as the window gets them.
    // `flagged`: Qt marks the repeats (a release and a press each); otherwise they come as
    // further presses, as an X server with detectable auto-repeat sends them.
    void hold(Qt::Key key, int repeats, bool flagged)
    {
        QWindow *window = form->windowHandle();
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
        for (int i = 0; i < repeats; ++i) {
            if (flagged)
                QTest::simulateEvent(window, false, key, Qt::NoModifier, text, true);
            QTest::simulateEvent(window, true, key, Qt::NoModifier, text, flagged);
        }
        QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
    }
};

TEST_F(HeldKeyTest, AHeldSpaceClicksAButtonOnce)
{
    for (bool flagged : {true, false}) {
        SCOPED_TRACE(flagged ? "repeats marked by Qt" : "repeats as plain presses");
        int clicks = 0;
        QObject counter;
        QObject::connect(form->Button4, &QPushButton::clicked, &counter, [&] { ++clicks; });
        form->Button4->setFocus(); // Reset: safe to press while idle
        hold(Qt::Key_Space, 25, flagged);
        EXPECT_EQ(clicks, 1);
        // The next press is a press again.
        hold(Qt::Key_Space, 0, flagged);
        EXPECT_EQ(clicks, 2);
    }
}

// The program's keys act at the first press only: P held through 9 or 10 repeats pauses once.
TEST_F(HeldKeyTest, AHeldProgramKeyActsOnce)
{
    for (int repeats : {9, 10})
        for (bool flagged : {true, false}) {
            SCOPED_TRACE(std::to_string(repeats) + (flagged ? " marked" : " plain") + " repeats");
            hold(Qt::Key_P, repeats, flagged);
            EXPECT_TRUE(run::Paused);
            hold(Qt::Key_P, 0, flagged); // and the next press is Weiter
            EXPECT_FALSE(run::Paused);
        }
}

TEST_F(HeldKeyTest, AHeldArrowKeyMovesASliderOnAndOn)
{
    for (bool flagged : {true, false}) {
        SCOPED_TRACE(flagged ? "repeats marked by Qt" : "repeats as plain presses");
        form->ScrollBar2->setValue(40);
        form->ScrollBar2->setFocus();
        hold(Qt::Key_Right, 10, flagged);
        EXPECT_EQ(form->ScrollBar2->value(), 51);
        EXPECT_DOUBLE_EQ(model::Beta, 0.51);
    }
}

// A repeat counts only for the control that had the focus when the key went down. Left or Up on
// "Start", the simulation's first focus, moves the focus back to the v/c slider; the held key's
// repeats must not move that slider (v/c would change and the run reset). A new press there
// moves it.
TEST_F(HeldKeyTest, ARepeatGoesOnlyToTheControlThatHadTheFocus)
{
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up})
        for (bool flagged : {true, false}) {
            SCOPED_TRACE(std::string(key == Qt::Key_Left ? "Left" : "Up")
                         + (flagged ? ", repeats marked by Qt" : ", repeats as plain presses"));
            const int position = form->ScrollBar1->value();
            form->ScrollBar2->setValue(80);
            form->ScrollBar3->setValue(70);
            form->Button1->setFocus();
            hold(key, 20, flagged);
            auto *slider = qobject_cast<QAbstractSlider *>(QApplication::focusWidget());
            ASSERT_NE(slider, nullptr) << "the focus went to a slider, not " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
            EXPECT_EQ(form->ScrollBar1->value(), position);
            EXPECT_EQ(form->ScrollBar2->value(), 80);
            EXPECT_EQ(form->ScrollBar3->value(), 70);
            EXPECT_DOUBLE_EQ(model::Beta, 0.8);
            const int before = slider->value();
            hold(key, 0, flagged);
            EXPECT_NE(slider->value(), before) << "a press of its own moves it";
        }
}

} // namespace
