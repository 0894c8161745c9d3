// SPDX-License-Identifier: GPL-3.0-or-later
// The run's rules without a window: one step of motion, when each step is due, and when the run
// ends. The loop in Run.cpp applies them; tests call them directly with a clock of their own.
//
// Times are on a monotonic clock. A run is 4500 steps of 0.1 px from the start mark to the end
// mark, and every step lasts the same nominal time at a pace P: P × 10 µs, so a whole run lasts
// P × 45 ms (0,45 s at pace 10, 3,15 s at 70, 13,5 s at 300), in every phase of the pass.
#pragma once

#include <chrono>
#include <string>

namespace run {

using Clock = std::chrono::steady_clock;

inline constexpr double Step = 0.1; // px of motion per step
inline constexpr std::chrono::nanoseconds StepTimePerPace{10'000}; // 10 µs per unit of pace

// A step that is this late is caught up only this far: after a suspended process or a long
// stall the object goes on from where it stands instead of racing to the end mark.
inline constexpr std::chrono::milliseconds MaxCatchUp{250};

// The nominal duration of one step at pace P (the pace slider's position, 10 to 300).
constexpr std::chrono::nanoseconds StepDuration(int pace)
{
    return StepTimePerPace * pace;
}

// The steps of a whole run: (950 − 500) px / 0.1 px.
inline constexpr int StepsPerRun = 4500;

// The nominal duration of a whole run at pace P: P × 45 ms.
constexpr std::chrono::nanoseconds RunDuration(int pace)
{
    return StepDuration(pace) * StepsPerRun;
}

// The length of a run at pace P as it stands beside the pace slider, in the language's number
// form: to a hundredth of a second below 2 s ("0,45"), to a tenth from there ("3,2"), so that no
// position of the slider shows a length more than 3 % off the run's (tenths alone gave 0,5 for
// 0,45). From the whole milliseconds (P × 45), rounded half up: 3150 ms is 3,2, 495 ms 0,50.
std::string RunLengthNumber(int pace);

// The front position of the step after the one at `front`.
constexpr double Advance(double front)
{
    return front + Step;
}

// A run ends on the first step whose front end has reached the end mark.
bool ReachedEnd(double realFront);

// When each step of a run is due. Step n is due when the nominal durations of the steps before
// it have passed since the run began, leaving out the time spent paused. A late step does not
// push the steps after it back: they follow with no wait until the run is on time again (up to
// MaxCatchUp behind).
class Schedule {
public:
    explicit Schedule(Clock::time_point start) : due_(start) {}

    // Ends the current step at pace P: returns the time the next step is due.
    Clock::time_point completeStep(int pace, Clock::time_point now);

    // A pause from `begin` to `end` moves every later step back by its length.
    void paused(Clock::time_point begin, Clock::time_point end);

private:
    Clock::time_point due_;
};

} // namespace run
