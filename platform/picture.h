// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: shows a bitmap either at its natural size from the top left corner, or,
// with stretching on, scaled to the control's own size. Scaling always samples the nearest source
// pixel, never smooths, also on screens with a device pixel ratio above 1, so a scaled object
// keeps its hard edges and its exact colours.
#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);

    // The bitmap shown; a null image means no picture (the control then draws nothing).
    const QImage &bitmap() const { return bitmap_; }
    void setBitmap(const QImage &bitmap);

    // Takes a copy of another control's picture.
    void assign(const Picture &other) { setBitmap(other.bitmap()); }

    bool stretch() const { return stretch_; }
    void setStretch(bool on);

    // Paper under the picture, for a print: while set, the bitmap's background (see
    // OnPaper) is drawn in `paper`; cleared, the bitmap is drawn as it is.
    void setPaper(QRgb background, QRgb paper);
    void clearPaper();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage bitmap_;
    QImage onPaper_; // the bitmap on paper while paper is set, else null
    QRgb background_ = 0, paper_ = 0;
    bool stretch_ = false;
    QImage scaled_; // the bitmap as last painted, kept while bitmap and size stay the same
    qint64 scaledFrom_ = 0;
};

// The bitmap with its background in `paper`: the pixels of the colour `background` that the
// bitmap's edge reaches through pixels of that colour (the panel's grey that the object pictures
// are drawn on). Pixels of that colour enclosed by the object are the object's own and stay.
QImage OnPaper(const QImage &bitmap, QRgb background, QRgb paper);

// Scales `source` to width x height by nearest-pixel sampling: target pixel x takes source column
// floor((x + 0.5) * source width / width), and the same for rows.
QImage ScaleNearest(const QImage &source, int width, int height);

// Copies the rectangle `from` of `source` 1:1 into `target` with its top left corner at `to`.
// Parts outside either bitmap are left out.
void CopyRect(QImage &target, QPoint to, const QImage &source, const QRect &from);

} // namespace platform
