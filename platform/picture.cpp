// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"

#include <QPainter>

#include <vector>

namespace platform {

// A picture is never marked opaque, although it covers its control. For opaque widgets Qt takes
// shortcuts (it moves their pixels, or paints them on their own) that can paint a picture which
// moved under the white edge or the observer line between two frames over that line, so the line
// would be missing for a frame. The panel's background beneath costs little.
Picture::Picture(QWidget *parent) : QWidget(parent)
{
    // Without a picture the parent's background shows through.
    setAttribute(Qt::WA_NoSystemBackground);
}

void Picture::setBitmap(const QImage &bitmap)
{
    bitmap_ = bitmap.isNull() ? QImage() : bitmap.convertToFormat(QImage::Format_RGB32);
    if (!onPaper_.isNull())
        onPaper_ = OnPaper(bitmap_, background_, paper_);
    update();
}

void Picture::setPaper(QRgb background, QRgb paper)
{
    background_ = background, paper_ = paper;
    onPaper_ = OnPaper(bitmap_, background, paper);
    update();
}

void Picture::clearPaper()
{
    onPaper_ = QImage();
    update();
}

void Picture::setStretch(bool on)
{
    stretch_ = on;
    update();
}

void Picture::paintEvent(QPaintEvent *)
{
    const QImage &source = onPaper_.isNull() ? bitmap_ : onPaper_;
    if (source.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize logical = stretch_ ? size() : source.size();
    const QSize physical(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    if (physical == source.size()) {
        scaled_ = source;
    } else if (scaledFrom_ != source.cacheKey() || scaled_.size() != physical) {
        scaled_ = ScaleNearest(source, physical.width(), physical.height());
    }
    scaledFrom_ = source.cacheKey();
    scaled_.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), scaled_);
}

QImage OnPaper(const QImage &bitmap, QRgb background, QRgb paper)
{
    if (bitmap.isNull())
        return QImage();
    QImage result = bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = result.width(), h = result.height();
    background |= 0xff000000, paper |= 0xff000000;
    if (background == paper)
        return result;
    // A fill from every edge pixel of the background's colour, through its four neighbours.
    std::vector<QPoint> todo;
    auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        auto *pixel = reinterpret_cast<QRgb *>(result.scanLine(y)) + x;
        if (*pixel != background)
            return;
        *pixel = paper;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x)
        reach(x, 0), reach(x, h - 1);
    for (int y = 0; y < h; ++y)
        reach(0, y), reach(w - 1, y);
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        reach(p.x() - 1, p.y()), reach(p.x() + 1, p.y());
        reach(p.x(), p.y() - 1), reach(p.x(), p.y() + 1);
    }
    return result;
}

QImage ScaleNearest(const QImage &source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return QImage();
    const QImage src = source.convertToFormat(QImage::Format_RGB32);
    QImage result(width, height, QImage::Format_RGB32);
    const qint64 sw = src.width(), sh = src.height();
    std::vector<int> column(width);
    for (int x = 0; x < width; ++x)
        column[x] = static_cast<int>((2 * x + 1) * sw / (2 * qint64(width)));
    for (int y = 0; y < height; ++y) {
        const int sy = static_cast<int>((2 * y + 1) * sh / (2 * qint64(height)));
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(sy));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < width; ++x)
            out[x] = in[column[x]];
    }
    return result;
}

void CopyRect(QImage &target, QPoint to, const QImage &source, const QRect &from)
{
    if (target.isNull() || source.isNull())
        return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(to, source, from);
}

} // namespace platform
