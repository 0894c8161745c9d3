// SPDX-License-Identifier: GPL-3.0-or-later
// The run: "Start" moves the object from its start position to the end mark in steps of 0.1 px,
// inside its own click handler. Between steps the loop pumps the window's events, so Pause,
// Weiter, Reset, Ende, the sliders, the object choice and Info work during a run; they steer it
// through the flags in RunState.h and by moving the model. The steps keep to the clock
// (Schedule.h): the loop sleeps until each step is due, so the motion has the same speed on every
// machine and in every phase of the pass.
#include "model/appearance.h"
#include "platform/eventpump.h"
#include "run/RunState.h"
#include "run/Schedule.h"
#include "ui/Unit1.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <thread>

// Start. Pressed while a run is going on (or paused), it puts that run back to the start instead
// of beginning a second loop inside the first one's event pump: the object jumps back to 500 and
// the one loop carries on from there to the end mark.
void TForm1::Button1Click()
{
    if (run::Closing)
        return;
    SetSpeedFromSlider();
    run::StopRequested = false;
    run::Paused = false;
    ResetSimulation();
    ShowState();
    run::StepCounter = model::RealFront;
    if (run::ActiveRuns > 0)
        return;
    ++run::ActiveRuns;
    runSteps();
    --run::ActiveRuns;
}

void TForm1::runSteps()
{
    run::Schedule schedule(run::Clock::now());
    do {
        model::UpdateApparentPosition(run::StepCounter);
        run::StepCounter = run::Advance(run::StepCounter);
        // The screen follows the model before any handler runs in the pump below, so whatever
        // a handler sees on screen is the step the model stands at: the views (re-laid only
        // when their rounded geometry changes, once per whole pixel of motion) and the position
        // slider at once, the read-outs and the diagram at the next display frame. A handler
        // that changes the state brings the screen in line itself.
        ShowState(/*deferToFrame=*/true);
        // One pass of the event pump per step; events that arrive later are handled at the
        // next step, at most one step's time later.
        platform::ProcessMessages();
        // A paused run sleeps until the next event instead of spinning. Pause has put the
        // state it stands in on screen, and the handlers that run meanwhile keep it there. The
        // time spent paused does not count against the schedule.
        if (run::Paused) {
            const run::Clock::time_point begin = run::Clock::now();
            while (run::Paused)
                platform::WaitForMessages();
            schedule.paused(begin, run::Clock::now());
        }

        if (run::ReachedEnd(model::RealFront))
            run::StopRequested = true;
        else if (!run::StopRequested)
            // The pace is read at every step, so a change of the pace slider applies at once.
            std::this_thread::sleep_until(
                schedule.completeStep(ScrollBar3->value(), run::Clock::now()));
    } while (!run::StopRequested);
    ShowState(); // the last step stays on screen, its read-outs and words at once
}

void TForm1::Button3Click() // Pause
{
    if (run::Closing)
        return;
    run::Paused = true;
    // The state the run pauses at is on screen at once, read-outs and words included.
    ShowState();
}

void TForm1::Button5Click() // Weiter
{
    run::Paused = false;
    ShowState();
}

void TForm1::Button4Click() // Reset
{
    if (run::Closing)
        return;
    run::Paused = false;
    run::StopRequested = true;
    ResetSimulation();
    ShowState(); // the read-outs never keep a position the object has left
}

void TForm1::Button2Click() // Ende
{
    close();
}

// Closing the window, by "Ende" or by its frame, stops a run or a pause: the loop ends after its
// current step, and the event loop then ends the program.
void TForm1::closeEvent(QCloseEvent *event)
{
    stopForGood();
    ShowState();
    event->accept();
}

// Another program destroyed the window (not a close that the window could accept): end as a
// close does, and leave the event loop, since the window will never close by itself.
void TForm1::nativeWindowDestroyed()
{
    stopForGood();
    QCoreApplication::exit(0);
}

// Ends a run or a pause for good. A click that reaches the program after this, in the same pass
// of the event pump (a busy machine delivers a click and a close together), starts, pauses and
// resets nothing: Start, Pause and Reset check Closing, so the loop never waits again.
void TForm1::stopForGood()
{
    run::Closing = true;
    run::Paused = false;
    run::StopRequested = true;
}
