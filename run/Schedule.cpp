// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/Schedule.h"

#include "model/appearance.h"
#include "core/numbers.h"

namespace run {

// Decides when a run ends, words its length and carries the next deadline in due_ from step to
// step.
bool ReachedEnd(double realFront)
{
    return realFront >= model::EndFront;
}

std::string RunLengthNumber(int pace)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(RunDuration(pace)).count();
    const int digits = ms < 2000 ? 2 : 1;
    const auto unit = digits == 2 ? 10 : 100;
    // Pace 45: (2025 + 50) / 100 = 20 tenths, in integers.
    const auto rounded = (ms + unit / 2) / unit;
    return core::FormatFixed(double(rounded) * unit / 1000.0, 4, digits);
}

Clock::time_point Schedule::completeStep(int pace, Clock::time_point now)
{
    due_ += StepDuration(pace);
    // A step 400 ms late is set to 250 ms late; the other 150 ms are never caught up.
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
