// SPDX-License-Identifier: GPL-3.0-or-later
// The shape control: a filled rectangle with a one-pixel outline, in the given pen and brush
// colours. It draws over the controls created before it and under those created after it.
#pragma once

#include <QColor>
#include <QWidget>

namespace platform {

class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget *parent = nullptr);

    void setColors(const QColor &pen, const QColor &brush);
    QColor pen() const { return pen_; }
    QColor brush() const { return brush_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor pen_ = Qt::black;
    QColor brush_ = Qt::white;
};

} // namespace platform
