// Benchmark of a run's cost against its pacing, on the platform Qt was started with:
//   QT_QPA_PLATFORM=xcb|offscreen bench_quorvanz [repetitions, default 5; half at pace 300]
// For pace 10, 70 and 300 it times whole runs from "Start" to the end mark and the same
// BusyDelay calls alone (same counts, same order), and prints the overhead ratio
// (run - delay) / delay as the median of the repetitions. It also measures the processor time
// used during 2 s of pause, the time from start to the first painted frame of the window, and
// the peak resident memory. bench/run.sh runs it under Xvfb and offscreen and prints one table.
#include "model/appearance.h"
#include "platform/locale.h"
#include "platform/numbers.h"
#include "run/RunState.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

QElapsedTimer sinceStart;
qint64 firstPaintNs = -1;

// Records when the window's first paint event arrives.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && firstPaintNs < 0)
            firstPaintNs = sinceStart.nsecsElapsed();
        return false;
    }
};

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

// The delay counts a whole run at this pace calls, in order: the loop's positions from 500 in
// steps of 0.1 px until the front reaches 950, split-view count while the observer line cuts
// the object.
std::vector<int> delayCounts(int pace)
{
    std::vector<int> counts;
    const double rootPace = std::sqrt(pace);
    double counter = model::StartFront;
    do {
        model::UpdateApparentPosition(counter);
        counter += run::Step;
        const bool split = model::ClassifyViewCase() == model::ViewCase::Straddling;
        counts.push_back(split ? platform::Round(pace * rootPace * run::SplitDelayFactor)
                               : pace * run::NormalDelayFactor);
    } while (model::RealFront < model::EndFront);
    return counts;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    sinceStart.start();
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    platform::UseSystemDecimalSeparator();
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    TForm1 form;
    FirstPaint firstPaint;
    form.installEventFilter(&firstPaint);
    form.showMaximized();
    while (firstPaintNs < 0)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double startupMs = firstPaintNs / 1e6;
    form.Button7Click(); // the simulation, not the info screen

    std::printf("%-10s %5s %10s %10s %9s\n", "platform", "pace", "run s", "delay s",
                "overhead");
    const QString platformName = QApplication::platformName();
    for (int pace : {10, 70, 300}) {
        form.ScrollBar3->setValue(pace);
        model::SetSpeed(form.ScrollBar2->value());
        const std::vector<int> counts = delayCounts(pace);
        auto delayAlone = [&counts] {
            QElapsedTimer t;
            t.start();
            for (int count : counts)
                run::BusyDelay(count);
            return t.nsecsElapsed() / 1e9;
        };
        // The delays alone are timed right before and right after each run, and the run is
        // compared with their mean, so that a drift of the processor's speed cancels out.
        std::vector<double> overheads, runs, delays;
        const int reps = pace >= 300 ? std::max(1, (repetitions + 1) / 2) : repetitions;
        for (int r = 0; r < reps; ++r) {
            const double before = delayAlone();
            QElapsedTimer t;
            t.start();
            form.Button1Click();
            const double runSeconds = t.nsecsElapsed() / 1e9;
            const double delaySeconds = (before + delayAlone()) / 2;
            runs.push_back(runSeconds);
            delays.push_back(delaySeconds);
            overheads.push_back((runSeconds - delaySeconds) / delaySeconds);
        }
        std::printf("%-10s %5d %10.3f %10.3f %8.2f%%\n", qPrintable(platformName), pace,
                    median(runs), median(delays), 100 * median(overheads));
    }

    // Processor time during 2 s of pause, from inside a run.
    form.ScrollBar3->setValue(70);
    double pauseCpu = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (model::RealFront < 600)
            return;
        probe.stop();
        form.Button3Click();
        const double cpu0 = cpuSeconds();
        QTimer::singleShot(2000, [&, cpu0] {
            pauseCpu = cpuSeconds() - cpu0;
            form.Button4Click(); // Reset ends the run
        });
    });
    probe.start(0);
    form.Button1Click();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-10s pause cpu %.2f%% of one core; first frame %.0f ms; peak RSS %.1f MiB\n",
                qPrintable(platformName), 100 * pauseCpu / 2.0, startupMs,
                usage.ru_maxrss / 1024.0);
    return 0;
}
