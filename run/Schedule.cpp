// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/Schedule.h"

#include "model/appearance.h"

namespace run {

bool ReachedEnd(double realFront)
{
    return realFront >= model::EndFront;
}

Clock::time_point Schedule::completeStep(int pace, Clock::time_point now)
{
    due_ += StepDuration(pace);
    if (now - due_ > MaxCatchUp)
        due_ = now - MaxCatchUp;
    return due_;
}

void Schedule::paused(Clock::time_point begin, Clock::time_point end)
{
    if (end > begin)
        due_ += end - begin;
}

} // namespace run
