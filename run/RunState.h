// The state of a run and its pacing. Global like the model's state, alive from start to exit,
// used only from the UI thread. The handlers of Start, Pause, Weiter, Reset and Ende live in
// run/Run.cpp as members of the window.
#pragma once

namespace run {

inline constexpr double Step = 0.1;            // px of motion per step
inline constexpr int NormalDelayFactor = 1000; // delay count = pace * 1000
inline constexpr int SplitDelayFactor = 80;    // split view: pace * sqrt(pace at start) * 80

extern double StepCounter;  // front position, in px, that the loop uses for its next step
extern bool Paused;         // set by Pause; the loop then only waits for events
extern bool StopRequested;  // makes the loop end after its current step
extern int ActiveRuns;      // run loops on the stack: 0 or 1, never more
extern double RootPace;     // sqrt of the pace slider's position when the run (re)started

// Takes time in proportion to `count` by computing sines; returns at once for count < 1.
void BusyDelay(int count);

} // namespace run
