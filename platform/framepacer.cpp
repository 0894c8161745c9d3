// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/framepacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
qint64 monotonicMs()
{
    static QElapsedTimer sinceStart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return sinceStart.elapsed();
}
} // namespace

FramePacer::FramePacer(QWidget *window, Clock clock)
    : QObject(window), window_(window), clock_(clock ? std::move(clock) : Clock(monotonicMs))
{
    const QScreen *screen = window->screen();
    const qreal hz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    intervalMs_ = std::clamp(static_cast<int>(std::floor(1000.0 / hz)), 4, 33);
    due_.setSingleShot(true);
    due_.setTimerType(Qt::PreciseTimer);
    connect(&due_, &QTimer::timeout, this, [this] {
        release_ = true;
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    });
    window->installEventFilter(this);
}

bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ || event->type() != QEvent::UpdateRequest)
        return false;
    const qint64 now = clock_(); // read once: every decision below is about the same moment
    const qint64 since = now - lastFrame_;
    // Too soon after the last frame: keep the dirty region and paint it when the frame is due.
    // A clock that went backwards (since < 0) counts as not too soon.
    if (!release_ && painted_ && since >= 0 && since < intervalMs_) {
        if (!due_.isActive())
            due_.start(static_cast<int>(intervalMs_ - since)); // 1 to intervalMs_ ms
        if (due_.isActive())
            return true;
    }
    release_ = false;
    due_.stop();
    painted_ = true;
    lastFrame_ = now;
    if (beforeFrame_)
        beforeFrame_();
    return false;
}

} // namespace platform
