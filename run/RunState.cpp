// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/RunState.h"

namespace run {

// Defines the run's shared flags; ResetState repeats their initial values, so a changed default
// belongs in both places.
double StepCounter = 0.0;
bool Paused = false;
bool StopRequested = false;
bool Closing = false;
int ActiveRuns = 0;

void ResetState()
{
    StepCounter = 0.0;
    Paused = false;
    StopRequested = false;
    Closing = false;
    ActiveRuns = 0;
}

} // namespace run
