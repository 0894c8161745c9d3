#include "run/RunState.h"

#include <cmath>
#include <numbers>

namespace run {

double StepCounter = 0.0;
bool Paused = false;
bool StopRequested = false;
bool RunActive = false;
double RootPace = 0.0;

namespace {
// Every result is written here, so the compiler cannot drop the loop.
volatile double DelaySink = 0.0;
} // namespace

void BusyDelay(int count)
{
    for (int i = 1; i <= count; ++i) {
        const double t = 199.0 / i;
        const double x = (std::numbers::pi * t) * (std::numbers::pi * t); // x = (π t)²
        const double y = std::sin(x);
        DelaySink = y * y;
    }
}

} // namespace run
