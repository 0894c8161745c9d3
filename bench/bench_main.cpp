// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of a run against its schedule, on the platform Qt was started with:
//   QT_QPA_PLATFORM=xcb|offscreen bench_quorvanz [repetitions, default 3] [diagram]
// Twice in one process: with the window at the design size (k = 1), then in full screen, where
// the design area is zoomed to fill the screen. For pace 10, 70 and 300 (once) it times whole
// runs from "Start" to the end mark and prints, as the median of the repetitions: the run's
// length against its nominal length (pace × 45 ms); the speed of the real view in the
// approaching, passing and receding phases as a fraction of the run's mean speed, from the times
// the window painted it; the processor time of the run as a fraction of one core; and the paint
// events of all controls during the run with the pixels they painted (in millions). Then the run
// at pace 70 again with two busy processes beside it, and the processor time during 2 s of
// pause; the full screen's processor times against those at k = 1, also from alternating runs at
// pace 70; the time to draw the info page at both zooms; the light-path diagram's processor time
// in full screen, shown against hidden, the controls painted more often with it, and the time to
// paint it once; and at last the time from start to the first painted frame of the window, the
// peak resident memory, and the time to fill a new picture of the info page's full-screen size in
// ordinary memory and in 2 MiB pages (after the peak memory was read, so that it adds nothing to
// it). With "diagram" it prints only the diagram's figures (for profiling). bench/run.sh runs it
// under Xvfb and offscreen.
#include "model/appearance.h"
#include "platform/largeimage.h"
#include "run/RunState.h"
#include "run/Schedule.h"
#include "ui/InfoPageDrawing.h"
#include "ui/LightPathDiagram.h"
#include "ui/Language.h"
#include "ui/Unit1.h"
#include "core/Zoom.h"

#include <QApplication>
#include <QScreen>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QPaintEvent>
#include <QTimer>

#include <signal.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

namespace {

QElapsedTimer sinceStart;
qint64 firstPaintNs = -1;

// Where the real view stood each time the simulation panel was painted, and when.
struct Frame {
    qint64 ns;
    int x;
};

class PaintLog : public QObject {
public:
    explicit PaintLog(TForm1 &form) : form_(form) {}
    std::vector<Frame> frames;
    bool recording = false;
    qint64 paints = 0, paintedPixels = 0; // of every control, while recording
    std::map<QString, qint64> paintsOf; // paint events per control (by name, else by class)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (firstPaintNs < 0)
                firstPaintNs = sinceStart.nsecsElapsed();
            if (recording) {
                ++paints;
                ++paintsOf[watched->objectName().isEmpty()
                               ? QString::fromLatin1(watched->metaObject()->className())
                               : watched->objectName()];
                for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                    paintedPixels += qint64(r.width()) * r.height();
            }
            if (recording && (watched == &form_ || watched == form_.Panel1)) {
                // The real view's left edge in design pixels: its screen place divided by k.
                const double k = form_.zoom();
                const int x = qRound((form_.Image1->x() + core::ToScreen(k, 8)) / k) - 8;
                frames.push_back({sinceStart.nsecsElapsed(), x});
            }
        }
        return false;
    }

private:
    TForm1 &form_;
};

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The real view's speed on screen, in px/s, between the first and the last frame whose left
// edge lies in [from, to].
double phaseSpeed(const std::vector<Frame> &frames, int from, int to)
{
    const Frame *first = nullptr, *last = nullptr;
    for (const Frame &f : frames)
        if (f.x >= from && f.x <= to) {
            if (!first)
                first = &f;
            last = &f;
        }
    if (!first || last->ns == first->ns)
        return 0;
    return (last->x - first->x) / ((last->ns - first->ns) / 1e9);
}

struct RunFigures {
    double seconds, approach, passing, receding, cpu;
    double paints, megapixels; // paint events of all controls, and the pixels they painted
};

RunFigures timeRun(TForm1 &form, PaintLog &log)
{
    log.frames.clear();
    log.paints = log.paintedPixels = 0;
    log.recording = true;
    const double cpu0 = cpuSeconds();
    QElapsedTimer t;
    t.start();
    form.Button1Click();
    const double seconds = t.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpu0;
    log.recording = false;
    // Left edge of the real view: 375 at the start, 500 when the front meets the observer
    // line, 625 when the rear has passed it, 825 at the end mark.
    const double mean = (825 - 375) / seconds;
    return {seconds, phaseSpeed(log.frames, 375, 500) / mean,
            phaseSpeed(log.frames, 500, 625) / mean, phaseSpeed(log.frames, 625, 825) / mean,
            cpu / seconds, double(log.paints), log.paintedPixels / 1e6};
}

// Two processes that keep a core busy each, until stopBusy.
std::vector<pid_t> startBusy(int count)
{
    std::vector<pid_t> pids;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            volatile unsigned long spin = 0;
            for (;;)
                spin = spin + 1;
        }
        pids.push_back(pid);
    }
    return pids;
}

void stopBusy(const std::vector<pid_t> &pids)
{
    for (pid_t pid : pids)
        kill(pid, SIGKILL);
    for (pid_t pid : pids)
        waitpid(pid, nullptr, 0);
}

// The figures of one display: the runs at each pace, with busy processes, and the pause.
struct DisplayFigures {
    std::vector<double> cpu; // per line of the table
    double pauseCpu = 0;
};

DisplayFigures measure(TForm1 &form, PaintLog &log, int repetitions)
{
    DisplayFigures figures;
    const QString platformName = QApplication::platformName();
    std::printf("%s, window %dx%d, k %.3f\n", qPrintable(platformName), form.width(),
                form.height(), form.zoom());
    std::printf("%-9s %5s %9s %8s %8s %9s %9s %9s %6s %7s %6s\n", "platform", "pace",
                "nominal s", "run s", "off", "approach", "passing", "receding", "cpu", "paints",
                "Mpx");
    auto report = [&](const char *what, int pace, const std::vector<RunFigures> &runs) {
        auto med = [&runs](double RunFigures::*field) {
            std::vector<double> v;
            for (const RunFigures &r : runs)
                v.push_back(r.*field);
            return median(v);
        };
        const double nominal = std::chrono::duration<double>(run::StepDuration(pace)).count()
                               * 4500;
        const double seconds = med(&RunFigures::seconds);
        std::printf("%-9s %5d %9.3f %8.3f %7.2f%% %9.3f %9.3f %9.3f %5.1f%% %7.0f %6.1f%s\n",
                    qPrintable(platformName), pace, nominal, seconds,
                    100 * (seconds - nominal) / nominal, med(&RunFigures::approach),
                    med(&RunFigures::passing), med(&RunFigures::receding),
                    100 * med(&RunFigures::cpu), med(&RunFigures::paints),
                    med(&RunFigures::megapixels), what);
        figures.cpu.push_back(med(&RunFigures::cpu));
    };
    for (int pace : {10, 70, 300}) {
        form.ScrollBar3->setValue(pace);
        std::vector<RunFigures> runs;
        const int reps = pace >= 300 ? 1 : repetitions;
        for (int r = 0; r < reps; ++r)
            runs.push_back(timeRun(form, log));
        report("", pace, runs);
    }
    {
        form.ScrollBar3->setValue(70);
        const std::vector<pid_t> busy = startBusy(2);
        std::vector<RunFigures> runs;
        for (int r = 0; r < repetitions; ++r)
            runs.push_back(timeRun(form, log));
        stopBusy(busy);
        report("  (2 busy processes)", 70, runs);
    }

    // Processor time during 2 s of pause, from inside a run.
    form.ScrollBar3->setValue(70);
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (model::RealFront < 600)
            return;
        probe.stop();
        form.Button3Click();
        const double cpu0 = cpuSeconds();
        QTimer::singleShot(2000, [&, cpu0] {
            figures.pauseCpu = cpuSeconds() - cpu0;
            form.Button4Click(); // Reset ends the run
        });
    });
    probe.start(0);
    form.Button1Click();
    std::printf("%-9s pause cpu %.2f%% of one core\n", qPrintable(platformName),
                100 * figures.pauseCpu / 2.0);
    return figures;
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char *argv[])
{
    sinceStart.start();
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    ui::UseLanguage(ui::SystemLanguage()); // as the program starts, without --lang
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const bool diagramOnly = argc > 2 && std::strcmp(argv[2], "diagram") == 0;

    TForm1 form;
    PaintLog log(form);
    form.installEventFilter(&log);
    for (QWidget *control : form.findChildren<QWidget *>())
        control->installEventFilter(&log);
    const QRect designSize = form.geometry(); // k = 1
    form.show();
    while (firstPaintNs < 0)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double startupMs = firstPaintNs / 1e6;
    form.Button7Click(); // the simulation, not the info screen
    settle(300);

    // Full screen, as on a projector; with no window manager the window takes the screen itself.
    auto fullScreen = [&form] {
        form.setGeometry(form.screen()->geometry());
        form.showFullScreen();
        settle(500);
    };
    auto pixelForPixel = [&form, designSize] {
        form.showNormal();
        form.setGeometry(designSize);
        settle(500);
    };
    const QString platformName = QApplication::platformName();
    double fullScreenZoom = 0; // the info page's zoom in full screen
    if (!diagramOnly) {
        const DisplayFigures one = measure(form, log, repetitions);
        fullScreen();
        const DisplayFigures full = measure(form, log, repetitions);

        // The two displays' processor time once more, in alternating runs at pace 70, so that the
        // machine's drift between the two tables above falls on both alike.
        form.ScrollBar3->setValue(70);
        std::vector<double> cpuOne, cpuFull;
        for (int r = 0; r < 2 * repetitions; ++r) {
            pixelForPixel();
            cpuOne.push_back(timeRun(form, log).cpu);
            fullScreen();
            cpuFull.push_back(timeRun(form, log).cpu);
        }

        std::printf("%-9s full screen against k = 1, processor time: pace 10 %.2f, 70 %.2f, "
                    "300 %.2f, busy %.2f, pause %.2f\n",
                    qPrintable(platformName), full.cpu[0] / one.cpu[0], full.cpu[1] / one.cpu[1],
                    full.cpu[2] / one.cpu[2], full.cpu[3] / one.cpu[3],
                    one.pauseCpu > 0 ? full.pauseCpu / one.pauseCpu : 0.0);
        std::printf("%-9s alternating runs at pace 70: cpu %.1f%% at k = 1, %.1f%% in full screen "
                    "(%.2f)\n",
                    qPrintable(platformName), 100 * median(cpuOne), 100 * median(cpuFull),
                    median(cpuFull) / median(cpuOne));
        // Drawing the info page, which the window does at start-up and at each new zoom.
        auto drawMs = [](double k) {
            std::vector<double> ms;
            for (int i = 0; i < 5; ++i) {
                QElapsedTimer t;
                t.start();
                ui::DrawInfoPage(k);
                ms.push_back(t.nsecsElapsed() / 1e6);
            }
            return median(ms);
        };
        std::printf("%-9s info page drawn in %.1f ms at k = 1, %.1f ms at k = %.3f\n",
                    qPrintable(platformName), drawMs(1), drawMs(form.zoom()), form.zoom());
        fullScreenZoom = form.zoom();
    }
    // The light-path diagram in full screen: the time to paint it, and alternating runs at pace
    // 70 with it shown and hidden.
    {
        fullScreen();
        form.Button8->setChecked(true);
        form.Button8Click();
        settle(200);
        // Painted once whole and as a step paints it (its moving area), with the object
        // passing the observer: the time on the clock and the processor time, which counts the
        // painter's helper threads too.
        const int position = form.ScrollBar1->value();
        form.ScrollBar1->setValue(6800);
        settle(100);
        QImage target(form.PaintBox1->size() * form.devicePixelRatioF(), QImage::Format_RGB32);
        target.setDevicePixelRatio(form.devicePixelRatioF());
        auto paintMs = [&](const QRegion &area) {
            constexpr int Paints = 200;
            target.fill(Qt::black);
            const double cpu0 = cpuSeconds();
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < Paints; ++i)
                form.PaintBox1->render(&target, QPoint(), area);
            return std::pair(t.nsecsElapsed() / 1e6 / Paints, (cpuSeconds() - cpu0) * 1e3 / Paints);
        };
        const auto [wholeMs, wholeCpuMs] = paintMs(QRegion(form.PaintBox1->rect()));
        const auto [stepMs, stepCpuMs] = paintMs(QRegion(form.PaintBox1->movingArea()));
        std::printf("%-9s diagram painted in %.2f ms (cpu %.2f ms) at %dx%d, its moving area in "
                    "%.2f ms (cpu %.2f ms)\n",
                    qPrintable(platformName), wholeMs, wholeCpuMs, form.PaintBox1->width(),
                    form.PaintBox1->height(), stepMs, stepCpuMs);
        form.ScrollBar1->setValue(position);
        std::fflush(stdout);
        std::vector<RunFigures> shown, hidden;
        std::map<QString, double> shownPaintsOf, hiddenPaintsOf; // per run, by control
        // Each run's paint events by control, also of controls made since the last run.
        auto countedRun = [&](std::vector<RunFigures> &runs, std::map<QString, double> &paintsOf) {
            for (QWidget *control : form.findChildren<QWidget *>())
                control->installEventFilter(&log);
            log.paintsOf.clear();
            runs.push_back(timeRun(form, log));
            for (const auto &[name, count] : log.paintsOf)
                paintsOf[name] += double(count) / (2 * repetitions);
        };
        double shownZoom = 0;
        for (int r = 0; r < 2 * repetitions; ++r) {
            form.Button8->setChecked(true);
            form.Button8Click();
            settle(200);
            shownZoom = form.zoom();
            countedRun(shown, shownPaintsOf);
            form.Button8->setChecked(false);
            form.Button8Click();
            settle(200);
            countedRun(hidden, hiddenPaintsOf);
        }
        auto med = [](const std::vector<RunFigures> &runs, double RunFigures::*field) {
            std::vector<double> v;
            for (const RunFigures &r : runs)
                v.push_back(r.*field);
            return median(v);
        };
        double worstOff = 0, worstPhase = 0;
        const double nominal = std::chrono::duration<double>(run::StepDuration(70)).count() * 4500;
        for (const RunFigures &r : shown) {
            worstOff = std::max(worstOff, std::abs(r.seconds - nominal) / nominal);
            for (double phase : {r.approach, r.passing, r.receding})
                worstPhase = std::max(worstPhase, std::abs(phase - 1));
        }
        // Each shown run against the hidden run right after it, which met much the same load of
        // the machine: how far the ratio moves from one pair to the next.
        std::vector<double> pairRatios;
        for (std::size_t i = 0; i < shown.size(); ++i)
            pairRatios.push_back(shown[i].cpu / hidden[i].cpu);
        std::printf("%-9s diagram shown, k %.3f, alternating runs at pace 70: run %.3f s "
                    "(worst %.2f%% off), phases %.3f %.3f %.3f (worst %.1f%% off the mean), "
                    "cpu %.1f%% shown, %.1f%% hidden (%.2f; pair by pair %.2f to %.2f, median "
                    "%.2f)\n",
                    qPrintable(platformName), shownZoom, med(shown, &RunFigures::seconds),
                    100 * worstOff, med(shown, &RunFigures::approach),
                    med(shown, &RunFigures::passing), med(shown, &RunFigures::receding),
                    100 * worstPhase, 100 * med(shown, &RunFigures::cpu),
                    100 * med(hidden, &RunFigures::cpu),
                    med(shown, &RunFigures::cpu) / med(hidden, &RunFigures::cpu),
                    *std::min_element(pairRatios.begin(), pairRatios.end()),
                    *std::max_element(pairRatios.begin(), pairRatios.end()), median(pairRatios));
        std::printf("%-9s per run: %.0f paint events of %.1f Mpx shown, %.0f of %.1f Mpx hidden\n",
                    qPrintable(platformName), med(shown, &RunFigures::paints),
                    med(shown, &RunFigures::megapixels), med(hidden, &RunFigures::paints),
                    med(hidden, &RunFigures::megapixels));
        // The controls painted more often (or less) with the diagram shown, by 5 a run or more.
        std::printf("%-9s paint events per run, shown/hidden, where they differ:",
                    qPrintable(platformName));
        std::map<QString, double> all = shownPaintsOf;
        all.insert(hiddenPaintsOf.begin(), hiddenPaintsOf.end());
        for (const auto &[name, unused] : all) {
            const double s = shownPaintsOf[name], h = hiddenPaintsOf[name];
            if (std::abs(s - h) >= 5)
                std::printf(" %s %.0f/%.0f", qPrintable(name), s, h);
        }
        std::printf("\n");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (!diagramOnly) {
        // Filling a new picture of the full-screen info page's size: in ordinary memory, each
        // page of which is faulted in on its first touch, and in 2 MiB pages, in turn. Each
        // picture is fresh memory, as at start-up: malloc first gives what it holds free back to
        // the system.
        const QSize page(qRound(ui::PageWidth * fullScreenZoom),
                         qRound(ui::PageHeight * fullScreenZoom));
        auto fillMs = [&page](bool large) {
            malloc_trim(0);
            QElapsedTimer t;
            t.start();
            QImage image = large ? platform::NewLargeImage(page, QImage::Format_RGB32)
                                 : QImage(page, QImage::Format_RGB32);
            image.fill(Qt::white);
            return t.nsecsElapsed() / 1e6;
        };
        std::vector<double> ordinaryMs, largeMs;
        for (int i = 0; i < 9; ++i) {
            ordinaryMs.push_back(fillMs(false));
            largeMs.push_back(fillMs(true));
        }
        const double ordinary = median(ordinaryMs), large = median(largeMs);
        std::printf("%-9s a new %dx%d picture filled in %.2f ms, in 2 MiB pages in %.2f ms\n",
                    qPrintable(platformName), page.width(), page.height(), ordinary, large);
    }
    std::printf("%-9s first frame %.0f ms; peak RSS %.1f MiB\n", qPrintable(platformName),
                startupMs, usage.ru_maxrss / 1024.0);
    return 0;
}
