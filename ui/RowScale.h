// SPDX-License-Identifier: GPL-3.0-or-later
// The rows' scale of places: in the gap between the upper and the seen row, a tick every rest
// length L_0 from the observer (PlaceTicks, ViewGeometry.h) with its number ("−2 L_0"), so that a
// place can be read off both rows. It lies over the guides: each number stands on a patch of the
// panel's colour, as the read-outs do, and no guide crosses it. A number that would cover a label
// of the panel (the seen row's label in the same gap) is left out. Its numbers take the palette's
// WindowText, its ticks Mid (a worksheet sets both dark).
#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace ui {

class RowScale : public QWidget {
    Q_OBJECT

public:
    explicit RowScale(QWidget *parent = nullptr);

    // As LightPathDiagram::setZoom: zoom k, and where this widget's top left corner lies in the
    // design area.
    void setZoom(double k, QPoint designOrigin);

    // For a projector: the numbers in the large text of that size in design pixels, in a gap
    // one line of it high (core/ProjectorLayout.h's ProjectorRows). 0: the fixed layout's text.
    void setLargeText(int designFontPixels);

    // The numbers the last paint drew, in this widget's pixels.
    struct Number {
        QString text;
        QRectF box;
        int tickX; // the tick's design pixel
    };
    const std::vector<Number> &numbers() const { return numbers_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double k_ = 1;
    int largeFont_ = 0;
    QPoint origin_;
    std::vector<Number> numbers_;
};

} // namespace ui
