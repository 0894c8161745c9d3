// The run: "Start" moves the object from its start position to the end mark in steps of 0.1 px,
// inside its own click handler. Between steps the loop pumps the window's events, so Pause,
// Weiter, Reset, Ende, the sliders, the object choice and Info work during a run; they steer it
// through the flags in RunState.h and by moving the model.
#include "model/appearance.h"
#include "platform/eventpump.h"
#include "platform/numbers.h"
#include "run/RunState.h"
#include "ui/Unit1.h"

#include <QCloseEvent>

#include <cmath>

// Start. Pressed while a run is going on (or paused), it puts that run back to the start instead
// of beginning a second loop inside the first one's event pump: the object jumps back to 500 and
// the one loop carries on from there to the end mark.
void TForm1::Button1Click()
{
    SetSpeedFromSlider();
    run::StopRequested = false;
    run::Paused = false;
    ResetSimulation();
    LayoutViews();
    run::StepCounter = model::RealFront;
    run::RootPace = std::sqrt(ScrollBar3->value());
    if (run::ActiveRuns > 0)
        return;
    ++run::ActiveRuns;
    runSteps();
    --run::ActiveRuns;
}

void TForm1::runSteps()
{
    do {
        model::UpdateApparentPosition(run::StepCounter);
        run::StepCounter += run::Step;
        // The views follow the model before any handler runs in the pump below, so whatever
        // a handler sees on screen is the step the model stands at. They are re-laid only when
        // their rounded geometry changes: once per whole pixel of motion.
        LayoutViews();
        // One pass of the event pump per step. A second pass right after it would find the
        // queue empty and only cost a system call, about 3 % of the fastest step's delay.
        // Events that arrive meanwhile are handled at the next step.
        platform::ProcessMessages();
        // A paused run sleeps until the next event instead of spinning. Pause has put the
        // state it stands in on screen, and the handlers that run meanwhile keep it there.
        while (run::Paused)
            platform::WaitForMessages();
        // The read-outs follow every step; the fields show them at the next display frame.
        // (The views need nothing here: every handler that moves the object re-lays them.)
        UpdateReadouts(/*deferToFrame=*/true);

        const int pace = ScrollBar3->value();
        if (!Image5->isHidden())
            run::BusyDelay(platform::Round(pace * run::RootPace * run::SplitDelayFactor));
        else
            run::BusyDelay(pace * run::NormalDelayFactor);

        if (model::RealFront >= model::EndFront)
            run::StopRequested = true;
    } while (!run::StopRequested);
    writeReadouts(); // the last step stays on screen: its read-outs are shown at once
}

void TForm1::Button3Click() // Pause
{
    run::Paused = true;
    showPauseState();
    // The state the run pauses at is on screen at once, read-outs included.
    LayoutViews();
    UpdateReadouts();
}

void TForm1::Button5Click() // Weiter
{
    run::Paused = false;
    showPauseState();
}

void TForm1::Button4Click() // Reset
{
    run::Paused = false;
    run::StopRequested = true;
    ResetSimulation();
    LayoutViews();
    UpdateReadouts(); // the read-outs never keep a position the object has left
}

void TForm1::Button2Click() // Ende
{
    close();
}

// Closing the window, by "Ende" or by its frame, stops a run or a pause: the loop ends after its
// current step, and the event loop then ends the program.
void TForm1::closeEvent(QCloseEvent *event)
{
    run::Paused = false;
    run::StopRequested = true;
    showPauseState();
    event->accept();
}
