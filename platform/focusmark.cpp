// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/focusmark.h"

#include "core/numbers.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace platform {

// Qt's focusChanged signal drives follow(), which picks the target, lays this widget over it with
// a margin of width_ and masks out the middle. setZoom() changes width_ and runs follow() again on
// the stored target, so geometry and mask always use the same width.
FocusMark::FocusMark(QWidget *window, QColor color, int width)
    : QWidget(window), window_(window), color_(color), baseWidth_(width), width_(width)
{
    setObjectName(QStringLiteral("FocusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::setZoom(qreal zoom)
{
    // Scaling from baseWidth_ keeps rounding from adding up over repeated zooms; 3 at zoom 0.1
    // gives 0.3, which ends as 1.
    width_ = std::max(1, core::Round(baseWidth_ * zoom));
    follow(target_);
}

void FocusMark::follow(QWidget *focus)
{
    // A control in another window fails isAncestorOf(), so the mark hides, as it does when focus
    // is null.
    target_ = focus && focus != window_ && window_->isAncestorOf(focus) ? focus : nullptr;
    if (!target_) {
        hide();
        return;
    }
    // mapTo() gives window coordinates however deeply the control is nested.
    const QRect around(target_->mapTo(window_, QPoint(0, 0)), target_->size());
    setGeometry(around.adjusted(-width_, -width_, width_, width_));
    // Only the frame belongs to the mark, so the control inside is painted as it is.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(width_, width_, -width_, -width_)));
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(QRect(0, 0, r.width(), width_), color_);
    painter.fillRect(QRect(0, r.height() - width_, r.width(), width_), color_);
    painter.fillRect(QRect(0, 0, width_, r.height()), color_);
    painter.fillRect(QRect(r.width() - width_, 0, width_, r.height()), color_);
}

} // namespace platform
