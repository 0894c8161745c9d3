#include "run/RunState.h"

#include <cmath>
#include <numbers>

namespace run {

double StepCounter = 0.0;
bool Paused = false;
bool StopRequested = false;
int ActiveRuns = 0;
double RootPace = 0.0;

namespace {
// Every result is written here, so the compiler cannot drop the loop.
volatile double DelaySink = 0.0;

#if defined(__x86_64__) || defined(__i386__)
// Qt's painting runs AVX code and may leave the upper halves of the vector registers in use.
// The delay loop's plain SSE arithmetic then runs at about half speed on some processors, so a
// step would take twice the time its count says. Clearing that state first keeps the delay
// proportional to the count.
__attribute__((target("avx"))) void clearUpperVectorState()
{
    __builtin_ia32_vzeroupper();
}

void prepareVectorUnit()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        clearUpperVectorState();
}
#else
void prepareVectorUnit() {}
#endif
} // namespace

void BusyDelay(int count)
{
    if (count < 1)
        return;
    prepareVectorUnit();
    for (int i = 1; i <= count; ++i) {
        const double t = 199.0 / i;
        const double x = (std::numbers::pi * t) * (std::numbers::pi * t); // x = (π t)²
        const double y = std::sin(x);
        DelaySink = y * y;
    }
}

} // namespace run
