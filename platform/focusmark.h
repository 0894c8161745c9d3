// SPDX-License-Identifier: GPL-3.0-or-later
// A focus mark that a projector shows: a frame of a few pixels in a bright colour around
// whichever control of the window has the keyboard focus. The style's own focus frame is a faint
// dotted line of one pixel. The mark lies above all controls and lets the mouse through.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace platform {

class FocusMark : public QWidget {
public:
    // Follows the focus among the children of `window`.
    FocusMark(QWidget *window, QColor color, int width);

    // Draws the frame `width` × zoom pixels wide (at least one), around the control's place now.
    void setZoom(qreal zoom);

    // The control the mark is drawn around, or nullptr while it is hidden.
    QWidget *target() const { return target_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void follow(QWidget *focus);

    QWidget *window_;
    QPointer<QWidget> target_;
    QColor color_;
    int baseWidth_;
    int width_;
};

} // namespace platform
