#include "platform/framepacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace platform {

FramePacer::FramePacer(QWidget *window) : QObject(window), window_(window)
{
    const QScreen *screen = window->screen();
    const qreal hz = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60.0;
    intervalMs_ = std::clamp(static_cast<int>(std::floor(1000.0 / hz)), 4, 33);
    due_.setSingleShot(true);
    due_.setTimerType(Qt::PreciseTimer);
    connect(&due_, &QTimer::timeout, this, [this] {
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
    });
    window->installEventFilter(this);
}

bool FramePacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window_ || event->type() != QEvent::UpdateRequest)
        return false;
    if (sinceFrame_.isValid() && sinceFrame_.elapsed() < intervalMs_) {
        // Too soon: keep the dirty region and paint it when the frame is due.
        if (!due_.isActive())
            due_.start(static_cast<int>(intervalMs_ - sinceFrame_.elapsed()));
        return true;
    }
    sinceFrame_.start();
    if (beforeFrame_)
        beforeFrame_();
    return false;
}

} // namespace platform
