// SPDX-License-Identifier: GPL-3.0-or-later
// The state of a run. Global like the model's state, alive from start to exit, used only from
// the UI thread. The handlers of Start, Pause, Weiter, Reset and Ende live in run/Run.cpp as
// members of the window; the rules of a step and its timing in run/Schedule.h.
#pragma once

namespace run {

extern double StepCounter;  // front position, in px, that the loop uses for its next step
extern bool Paused;         // set by Pause; the loop then only waits for events
extern bool StopRequested;  // makes the loop end after its current step
extern bool Closing;        // the window has accepted a close: nothing starts or waits any more
extern int ActiveRuns;      // run loops on the stack: 0 or 1, never more

// Back to the state at program start: no run, no pause, no stop, no close.
void ResetState();

} // namespace run
