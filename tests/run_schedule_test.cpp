// SPDX-License-Identifier: GPL-3.0-or-later
// The run's rules without a window: the steps from the start mark to the end mark, and when each
// step is due at a given pace, with pauses, pace changes and late steps.
#include "model/appearance.h"
#include "core/numbers.h"
#include "run/Schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;
using run::Clock;

TEST(RunRules, AWholeRunIs4500StepsOfATenthPixel)
{
    int steps = 0;
    double front = model::StartFront;
    double previous = front;
    bool ended = false;
    while (!ended) {
        ++steps;
        previous = front;
        front = run::Advance(front);
        ended = run::ReachedEnd(previous);
    }
    // The step at 950 (within rounding) ends the run: 500, 500.1, ..., 950.
    EXPECT_NEAR(previous, 950.0, 1e-6);
    EXPECT_EQ(steps, 4501);
    EXPECT_EQ(steps - 1, run::StepsPerRun); // the moves between those positions
    EXPECT_FALSE(run::ReachedEnd(949.99));
    EXPECT_TRUE(run::ReachedEnd(950.0));
}

// What a run at this schedule does: `late[n]` is how long step n's own work takes (a slow paint,
// a busy machine); the loop then sleeps until the next step is due. Returns when each step began.
struct Event {
    int atStep;
    enum { PaceChange, Pause } what;
    int pace = 0;                      // PaceChange: the pace from this step on
    Clock::duration length = {};       // Pause: how long it lasted
};

std::vector<Clock::time_point> simulate(int pace, int steps, const std::vector<Event> &events,
                                        const std::vector<std::pair<int, Clock::duration>> &work)
{
    Clock::time_point now{};
    run::Schedule schedule(now);
    std::vector<Clock::time_point> began;
    for (int n = 0; n < steps; ++n) {
        began.push_back(now);
        for (const auto &[step, length] : work)
            if (step == n)
                now += length;
        for (const Event &e : events) {
            if (e.atStep != n)
                continue;
            if (e.what == Event::PaceChange) {
                pace = e.pace;
            } else {
                schedule.paused(now, now + e.length);
                now += e.length;
            }
        }
        const Clock::time_point due = schedule.completeStep(pace, now);
        if (due > now)
            now = due; // sleep until due
    }
    began.push_back(now); // when the step after the last would begin
    return began;
}

struct ScheduleCase {
    const char *what;
    int pace;
    std::vector<Event> events;
    std::vector<std::pair<int, Clock::duration>> work;
    Clock::duration runLength; // from the first step to the end of the 4500th
};

void PrintTo(const ScheduleCase &c, std::ostream *out)
{
    *out << c.what;
}

class ScheduleTable : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(ScheduleTable, RunLength)
{
    const ScheduleCase &c = GetParam();
    const std::vector<Clock::time_point> began = simulate(c.pace, 4500, c.events, c.work);
    EXPECT_EQ(began.back() - began.front(), c.runLength);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ScheduleTable,
    ::testing::Values(
        ScheduleCase{"pace 10", 10, {}, {}, 450ms},
        ScheduleCase{"pace 70", 70, {}, {}, 3150ms},
        ScheduleCase{"pace 300", 300, {}, {}, 13500ms},
        // Half the run at 70, half at 300: 2250 × 0.7 ms + 2250 × 3 ms.
        ScheduleCase{"pace change mid-run", 70, {{2250, Event::PaceChange, 300}}, {}, 8325ms},
        ScheduleCase{"a pause does not count", 70, {{1000, Event::Pause, 0, 5s}}, {}, 8150ms},
        // A step that takes 40 ms is caught up by the ones after it.
        ScheduleCase{"a late step is caught up", 70, {}, {{1500, 40ms}}, 3150ms},
        // Several slow paints, each under the catch-up limit.
        ScheduleCase{"many late steps are caught up", 70, {},
                     {{100, 20ms}, {101, 20ms}, {900, 100ms}, {3000, 200ms}}, 3150ms},
        // A stall of 2 s (a suspended process) is caught up only by MaxCatchUp, counted from
        // the stalled step's own due time: the object does not race through the rest of the run.
        ScheduleCase{"a long stall is caught up only so far", 70, {}, {{2000, 2s}},
                     3150ms + 2s - run::MaxCatchUp - 700us},
        // The last step's lateness is not caught up by anything.
        ScheduleCase{"late at the very end", 10, {}, {{4499, 10ms}}, 449900us + 10ms}),
    [](const auto &info) {
        std::string name = info.param.what;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Every step waits its nominal time while the run is on time, in every phase of the pass: the
// gap between two steps is the same whether the observer line cuts the object or not.
TEST(RunRules, EveryStepHasTheSameDuration)
{
    for (int pace : {10, 70, 300}) {
        const std::vector<Clock::time_point> began = simulate(pace, 4500, {}, {});
        for (std::size_t n = 1; n < began.size(); ++n)
            ASSERT_EQ(began[n] - began[n - 1], run::StepDuration(pace)) << pace << " " << n;
    }
}

// The run's length beside the pace slider, from P × 45 ms: hundredths below 2 s, tenths from
// there, each rounded half up, in the language's number form.
TEST(RunRules, RunLengthNumber)
{
    struct Row {
        int pace;
        const char *german, *english;
    };
    for (const Row &row : {Row{10, "0,45", "0.45"}, Row{11, "0,50", "0.50"}, Row{44, "1,98", "1.98"},
                           Row{45, "2,0", "2.0"}, Row{70, "3,2", "3.2"}, Row{71, "3,2", "3.2"},
                           Row{300, "13,5", "13.5"}}) {
        core::SetDecimalSeparator(",");
        EXPECT_EQ(run::RunLengthNumber(row.pace), row.german) << row.pace;
        core::SetDecimalSeparator(".");
        EXPECT_EQ(run::RunLengthNumber(row.pace), row.english) << row.pace;
    }
}

} // namespace
