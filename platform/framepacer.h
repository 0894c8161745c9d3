// Lets a window paint at most once per display frame. A run changes the views and read-outs
// every 0.1 px step, many times per frame; painting each change would cost more than the step's
// pacing delay and show nothing more than the display can. Changes between two frames gather in
// the window's dirty region and are painted together at the next frame.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QWidget;

namespace platform {

class FramePacer : public QObject {
public:
    // Paces `window` (a top-level widget) to its screen's refresh rate.
    explicit FramePacer(QWidget *window);

    // Called just before each frame is painted, to bring in changes held back until then.
    void setBeforeFrame(std::function<void()> hook) { beforeFrame_ = std::move(hook); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *window_;
    QElapsedTimer sinceFrame_;
    QTimer due_; // posts the held-back paint request when the next frame is due
    int intervalMs_;
    std::function<void()> beforeFrame_;
};

} // namespace platform
