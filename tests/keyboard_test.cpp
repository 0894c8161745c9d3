// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program by keyboard, with key events sent to the window as the display sends them:
// the focus only on what the user can see, Tab in reading order, the program's keys on both
// screens, Return on a button, Space toggling the pause, the sliders by their keys, and a whole
// lesson from the info screen to the end without a mouse.
#include "gui_support.h"

#include "model/appearance.h"

#include <QWindow>

#include <vector>

namespace {

class KeyboardTest : public ActiveWindowTest {
protected:
    QWidget *focus() const { return QApplication::focusWidget(); }
    bool infoShown() const { return form->Panel4->isVisible(); }

    // The controls Tab visits from the current one, until it comes back to it.
    std::vector<QWidget *> tabCycle()
    {
        std::vector<QWidget *> seen{focus()};
        for (int i = 0; i < 30; ++i) {
            key(Qt::Key_Tab);
            if (focus() == seen.front())
                break;
            seen.push_back(focus());
        }
        return seen;
    }
};

TEST_F(KeyboardTest, FocusOnlyOnWhatTheUserSees)
{
    // The window opens on the info screen, with the focus on its one control.
    EXPECT_TRUE(infoShown());
    EXPECT_EQ(focus(), form->Button7);
    EXPECT_EQ(tabCycle(), std::vector<QWidget *>{form->Button7});
    // Space there shows the simulation and puts the focus on Start; nothing started.
    key(Qt::Key_Space);
    EXPECT_FALSE(infoShown());
    EXPECT_EQ(focus(), form->Button1);
    EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
    // Info by its button: the focus goes with the screen.
    form->Button6->setFocus();
    key(Qt::Key_Return);
    EXPECT_TRUE(infoShown());
    EXPECT_EQ(focus(), form->Button7);
    key(Qt::Key_S, Qt::NoModifier); // a key of the simulation brings it to the front first
    EXPECT_FALSE(infoShown());
}

TEST_F(KeyboardTest, TabFollowsTheScreen)
{
    showSimulation();
    form->RadioButton1->setFocus();
    // The object choice is one stop (the checked button), as radio groups are.
    const std::vector<QWidget *> expected = {
        form->RadioButton1, form->Button9,    form->Button10, form->Button11,
        form->ScrollBar1,   form->ScrollBar2, form->Button1,  form->Button6,
        form->Button8,      form->Button3,    form->Button2,  form->predictButton,
        form->Button4,      form->ScrollBar3, form->resetAllButton, form->ComboBox1};
    EXPECT_EQ(tabCycle(), expected);
    // Within it the arrows choose the object.
    key(Qt::Key_Down);
    EXPECT_EQ(focus(), form->RadioButton2);
    EXPECT_TRUE(form->RadioButton2->isChecked());
    EXPECT_EQ(form->Image1->bitmap(), form->Image7->bitmap()); // the rocket
    key(Qt::Key_Tab);
    EXPECT_EQ(focus(), form->Button9);
}

// Shift+Tab as the X server sends it: Shift down, Tab down (Backtab), then the two let go in
// either order. With Shift let go first, Tab's release comes as Tab, not Backtab; the key is up
// all the same, and every further Shift+Tab moves the focus back once more.
TEST_F(KeyboardTest, ShiftTabAgainAfterEitherRelease)
{
    showSimulation();
    QWindow *window = form->windowHandle();
    auto send = [window](bool press, Qt::Key k, Qt::KeyboardModifiers mods) {
        QTest::simulateEvent(window, press, k, mods, QString(), false);
    };
    for (bool shiftFirst : {true, false}) {
        SCOPED_TRACE(shiftFirst ? "Shift let go first" : "Tab let go first");
        form->Button4->setFocus(); // Reset; back from it: Vorhersage, Ende, Pause
        for (QWidget *expected : {form->predictButton, form->Button2, form->Button3}) {
            send(true, Qt::Key_Shift, Qt::NoModifier);
            send(true, Qt::Key_Backtab, Qt::ShiftModifier);
            if (shiftFirst) {
                send(false, Qt::Key_Shift, Qt::ShiftModifier);
                send(false, Qt::Key_Tab, Qt::NoModifier);
            } else {
                send(false, Qt::Key_Backtab, Qt::ShiftModifier);
                send(false, Qt::Key_Shift, Qt::ShiftModifier);
            }
            EXPECT_EQ(focus(), expected);
        }
    }
}

// The program's keys, on the simulation and on the info screen, while idle.
TEST_F(KeyboardTest, ProgramKeys)
{
    struct Row {
        const char *what;
        bool fromInfo;
        Qt::Key key;
        bool paused, info;
    };
    for (const Row &row : {Row{"P pauses", false, Qt::Key_P, true, false},
                           Row{"P on the info screen", true, Qt::Key_P, true, false},
                           Row{"I shows the info screen", false, Qt::Key_I, false, true},
                           Row{"I shows the simulation", true, Qt::Key_I, false, false},
                           Row{"R resets", false, Qt::Key_R, false, false},
                           Row{"R on the info screen", true, Qt::Key_R, false, false}}) {
        SCOPED_TRACE(row.what);
        SetUp();
        if (!row.fromInfo)
            showSimulation();
        form->ScrollBar1->setValue(7000);
        key(row.key);
        EXPECT_EQ(run::Paused, row.paused);
        EXPECT_EQ(form->Button5->isVisible(), row.paused);
        EXPECT_EQ(infoShown(), row.info);
        EXPECT_EQ(focus(), row.info ? form->Button7 : form->Button1);
        EXPECT_DOUBLE_EQ(model::RealFront, row.key == Qt::Key_R ? 500.0 : 700.0);
    }
    SetUp();
    key(Qt::Key_Q, Qt::ControlModifier); // Ende, from the info screen too
    EXPECT_FALSE(form->isVisible());
}

// Return and Enter press the focused button; Space on Pause leaves the focus on Weiter, and back.
TEST_F(KeyboardTest, ButtonsByKey)
{
    showSimulation();
    for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
        form->ScrollBar1->setValue(7000);
        form->Button4->setFocus();
        key(k);
        EXPECT_DOUBLE_EQ(model::RealFront, 500.0) << k;
    }
    form->Button3->setFocus();
    key(Qt::Key_Space);
    EXPECT_TRUE(run::Paused);
    EXPECT_EQ(focus(), form->Button5);
    key(Qt::Key_Space);
    EXPECT_FALSE(run::Paused);
    EXPECT_EQ(focus(), form->Button3);
}

TEST_F(KeyboardTest, SlidersByKey)
{
    showSimulation();
    struct Row {
        QScrollBar *TForm1::*bar;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int from, to;
    };
    // The position slider's value is ten times the front end in px: an arrow moves the object
    // 1 px, Shift with an arrow 0.1 px, a page key 10 px. The pace slider is shown inverted: its
    // value (a run's length) goes down as its thumb goes right.
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
    for (const Row &row : {Row{&TForm1::ScrollBar1, Qt::Key_Right, none, 5000, 5010},
                           Row{&TForm1::ScrollBar1, Qt::Key_Left, none, 5500, 5490},
                           Row{&TForm1::ScrollBar1, Qt::Key_Right, shift, 5000, 5001},
                           Row{&TForm1::ScrollBar1, Qt::Key_Left, shift, 5500, 5499},
                           Row{&TForm1::ScrollBar1, Qt::Key_Up, shift, 5000, 5001},
                           Row{&TForm1::ScrollBar1, Qt::Key_Left, shift, 5000, 5000},
                           Row{&TForm1::ScrollBar1, Qt::Key_Right, shift, 9500, 9500},
                           Row{&TForm1::ScrollBar1, Qt::Key_PageUp, none, 5000, 5100},
                           Row{&TForm1::ScrollBar1, Qt::Key_PageDown, none, 5500, 5400},
                           Row{&TForm1::ScrollBar1, Qt::Key_End, none, 5000, 9500},
                           Row{&TForm1::ScrollBar1, Qt::Key_Home, none, 9500, 5000},
                           Row{&TForm1::ScrollBar2, Qt::Key_Left, none, 80, 79},
                           Row{&TForm1::ScrollBar2, Qt::Key_PageDown, none, 80, 79},
                           Row{&TForm1::ScrollBar2, Qt::Key_End, none, 80, 90},
                           Row{&TForm1::ScrollBar3, Qt::Key_Right, none, 70, 69},
                           Row{&TForm1::ScrollBar3, Qt::Key_Left, none, 70, 71},
                           Row{&TForm1::ScrollBar3, Qt::Key_Right, shift, 70, 69},
                           Row{&TForm1::ScrollBar3, Qt::Key_PageUp, none, 70, 69},
                           Row{&TForm1::ScrollBar3, Qt::Key_Home, none, 70, 300},
                           Row{&TForm1::ScrollBar3, Qt::Key_End, none, 70, 10}}) {
        QScrollBar *bar = form.get()->*row.bar;
        SCOPED_TRACE(bar->objectName().toStdString() + " key " + std::to_string(row.key)
                     + (row.mods == shift ? " with Shift" : ""));
        bar->setValue(row.from);
        bar->setFocus();
        key(row.key, row.mods);
        EXPECT_EQ(bar->value(), row.to);
    }
    // The position slider moves the object as a drag does; the speed slider sets v/c.
    form->ScrollBar1->setFocus();
    key(Qt::Key_End);
    EXPECT_DOUBLE_EQ(model::RealFront, 950.0);
    EXPECT_EQ(form->ScrollBar1->accessibleDescription(), "Vorderende bei x = 950 px");
    form->ScrollBar2->setFocus();
    key(Qt::Key_Home);
    EXPECT_DOUBLE_EQ(model::Beta, 0.3);
    EXPECT_EQ(form->ScrollBar2->accessibleDescription(), "v/c = 0,3");
}

// From the info screen to a run, a pause, Weiter, a speed change and Ende, by keys alone.
TEST_F(KeyboardTest, AWholeLessonWithoutAMouse)
{
    key(Qt::Key_Return); // "Simulation" has the focus
    ASSERT_FALSE(infoShown());
    std::vector<std::string> done;
    Script script({
        [&] { return model::RealFront >= 600 && (key(Qt::Key_P), true); },
        [&] {
            EXPECT_TRUE(run::Paused);
            const double at = model::RealFront;
            key(Qt::Key_P);
            EXPECT_FALSE(run::Paused);
            EXPECT_DOUBLE_EQ(model::RealFront, at);
            done.push_back("pause and Weiter");
            return true;
        },
        [&] {
            // Tab from Start back round to v/c: Info, Pause, Ende, Reset, pace, the object,
            // the position, v/c.
            form->Button1->setFocus();
            while (focus() != form->ScrollBar2)
                key(Qt::Key_Tab);
            key(Qt::Key_Right);
            EXPECT_DOUBLE_EQ(model::Beta, 0.81);
            EXPECT_DOUBLE_EQ(model::RealFront, 500.0);
            done.push_back("speed change");
            return true;
        },
        [&] { return model::RealFront >= 700 && (key(Qt::Key_Q, Qt::ControlModifier), true); },
    });
    key(Qt::Key_Space); // Start has the focus: the run goes on inside this key press
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(done.size(), 2u);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(run::ActiveRuns, 0);
}

} // namespace
