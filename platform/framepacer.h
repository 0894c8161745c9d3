// SPDX-License-Identifier: GPL-3.0-or-later
// Lets a window paint at most once per display frame. A run changes the views and read-outs
// every 0.1 px step, many times per frame; painting each change would cost more than the step
// itself and show nothing more than the display can. Changes between two frames gather in the
// window's dirty region and are painted together at the next frame.
//
// Its one promise besides that: a change is on screen within one frame, whatever the clock or
// the scheduler does. A paint request is held back only while a timer runs that will deliver it,
// and the request that timer delivers is always let through.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace platform {

class FramePacer : public QObject {
public:
    // Milliseconds on a monotonic clock. Tests give their own, to jump it.
    using Clock = std::function<qint64()>;

    // Paces `window` (a top-level widget) to its screen's refresh rate.
    explicit FramePacer(QWidget *window, Clock clock = {});

    // Called just before each frame is painted, to bring in changes held back until then.
    void setBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

    int intervalMs() const { return intervalMs_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    Clock clock_;
    qint64 lastFrame_ = 0;
    bool painted_ = false; // a frame has been painted, so lastFrame_ holds its time
    bool release_ = false; // the next paint request comes from due_: let it through
    QTimer due_;           // delivers the held-back paint request when the next frame is due
    int intervalMs_;
    std::function<void()> beforeFrame_;
};

} // namespace platform
