// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/shape.h"

#include <QPainter>

namespace platform {

// Fills the whole rectangle with the pen colour, then the inside with the brush, so the rim left
// over is the outline.
Shape::Shape(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::setColors(const QColor &pen, const QColor &brush)
{
    pen_ = pen;
    brush_ = brush;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), pen_);
    // At 2 pixels or less the inside is empty.
    if (width() > 2 && height() > 2)
        painter.fillRect(rect().adjusted(1, 1, -1, -1), brush_);
}

} // namespace platform
