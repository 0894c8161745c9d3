// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RowScale.h"

#include "core/DiagramNumbers.h"
#include "ui/FormLayout.h"
#include "core/ViewGeometry.h"
#include "core/Zoom.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// "−2 L_0": the text before the underscore, and the subscript after it.
struct Parts {
    QString main, subscript;
};

Parts split(const QString &text)
{
    const qsizetype under = text.indexOf(QLatin1Char('_'));
    if (under < 0)
        return {text, {}};
    return {text.left(under), text.mid(under + 1)};
}

} // namespace

RowScale::RowScale(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Mid, QColor(0xc8, 0xc8, 0xc8)); // the ticks, as the diagram's
    setPalette(p);
}

void RowScale::setZoom(double k, QPoint designOrigin)
{
    k_ = k;
    origin_ = designOrigin;
    update();
}

void RowScale::setLargeText(int designFontPixels)
{
    if (designFontPixels == largeFont_)
        return;
    largeFont_ = designFontPixels;
    update();
}

void RowScale::paintEvent(QPaintEvent *)
{
    const double k = k_;
    const int ox = core::ToScreen(k, origin_.x()), oy = core::ToScreen(k, origin_.y());
    auto X = [&](double x) { return k * (origin_.x() + x) - ox; };
    auto Y = [&](double y) { return k * (origin_.y() + y) - oy; };
    auto column = [&](int x, int y, int h) {
        const core::ScreenSpan sx = core::ToScreen(k, origin_.x(), origin_.x() + x, 1);
        const core::ScreenSpan sy = core::ToScreen(k, origin_.y(), origin_.y() + y, h);
        return QRect(sx.start, sy.start, sx.length, sy.length);
    };
    QPainter p(this);
    QFont font(QString::fromLatin1(FontFamily));
    font.setPixelSize(core::FontPixels(k, largeFont_ > 0 ? largeFont_ : DefaultFontPixels));
    QFont sub = font;
    sub.setPixelSize(std::max(1, font.pixelSize() * 3 / 4));
    const QFontMetricsF fm(font), subFm(sub);
    const QWidget *panel = parentWidget() ? parentWidget() : this;
    const QColor background = panel->palette().color(panel->backgroundRole());

    // What the numbers keep clear of: the labels of the panel in the gap, as far as their words go.
    std::vector<QRectF> labels;
    if (parentWidget())
        for (const QLabel *label : parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (label->isVisible() && label->geometry().intersects(geometry())) {
                QRect words = label->geometry();
                words.setWidth(std::min(words.width(), label->sizeHint().width()));
                labels.push_back(QRectF(words.translated(-pos())));
            }

    numbers_.clear();
    const int top = 0; // the widget spans the gap, from the upper row's bottom edge
    for (const core::PlaceTick &tick : core::PlaceTicks()) {
        if (tick.n != 0) // the observer line is the tick at 0
            p.fillRect(column(tick.x, top, core::ScaleTickLength), palette().color(QPalette::Mid));
        const Parts parts = split(QString::fromStdString(core::diagram::PlaceTickText(tick.n)));
        const double advance =
            fm.horizontalAdvance(parts.main) + subFm.horizontalAdvance(parts.subscript);
        // In large text the box holds the ink, from over the capitals to under the lowered
        // subscript, with two pixels either way: the gap is one line of the text high.
        const double drop = font.pixelSize() * 0.25;
        const QRectF box(std::round(X(tick.x + 1 + core::ScaleLabelGap)), std::round(Y(top + 3)),
                         std::ceil(advance) + 2,
                         largeFont_ > 0 ? std::ceil(fm.capHeight() + drop + 4)
                                        : std::ceil(fm.ascent() + fm.descent()));
        if (box.right() > width() ||
            std::any_of(labels.begin(), labels.end(), [&](const QRectF &l) { return l.intersects(box); }))
            continue;
        p.fillRect(box, background);
        p.setFont(font);
        p.setPen(palette().color(QPalette::WindowText));
        const QPointF baseline(box.left() + 1,
                               box.top() + (largeFont_ > 0 ? std::round(2 + fm.capHeight()) : fm.ascent()));
        p.drawText(baseline, parts.main);
        if (!parts.subscript.isEmpty()) {
            p.setFont(sub);
            p.drawText(baseline + QPointF(fm.horizontalAdvance(parts.main), drop),
                       parts.subscript);
        }
        numbers_.push_back({QString::fromStdString(core::diagram::PlaceTickText(tick.n)), box, tick.x});
    }
}

} // namespace ui
