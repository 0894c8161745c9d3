// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoomstyle.h"

#include "core/numbers.h"

#include <QFontMetrics>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>

#include <algorithm>

namespace platform {

ZoomStyle::ZoomStyle(const QString &baseStyle, QObject *parent)
    : QProxyStyle(QStyleFactory::create(baseStyle))
{
    setParent(parent);
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    if (option && option == zoomedOption_)
        option = callersOption_; // the sizes stay those of the caller's option, zoomed once
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ButtonMargin:
        return core::Round(base * factor_);
    case PM_DefaultFrameWidth:
        // A line of the frame stays at least one pixel wide.
        return base > 0 ? std::max(1, core::Round(base * factor_)) : base;
    default:
        return base;
    }
}

namespace {

// The scroll bar's parts on the other side of its thumb: SubPage for AddPage, AddLine for
// SubLine and so on.
QStyle::SubControl otherSide(QStyle::SubControl part)
{
    switch (part) {
    case QStyle::SC_ScrollBarSubPage:
        return QStyle::SC_ScrollBarAddPage;
    case QStyle::SC_ScrollBarAddPage:
        return QStyle::SC_ScrollBarSubPage;
    case QStyle::SC_ScrollBarSubLine:
        return QStyle::SC_ScrollBarAddLine;
    case QStyle::SC_ScrollBarAddLine:
        return QStyle::SC_ScrollBarSubLine;
    default:
        return part;
    }
}

QStyle::SubControls otherSides(QStyle::SubControls parts)
{
    QStyle::SubControls swapped;
    for (QStyle::SubControl part : {QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage,
                                    QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine})
        if (parts & part)
            swapped |= otherSide(part);
    const QStyle::SubControls sides = QStyle::SC_ScrollBarSubPage | QStyle::SC_ScrollBarAddPage
                                      | QStyle::SC_ScrollBarSubLine | QStyle::SC_ScrollBarAddLine;
    return (parts & ~sides) | swapped;
}

} // namespace

// The base style draws a scroll bar's arrow no larger than its own size for the font's resolution
// (8 px at 96 dpi), however large the button around it. Drawn for a resolution of the font's
// times the zoom, the arrow grows with its button. Only the arrows depend on it: every size the
// base style asks for while drawing is taken from the caller's option (pixelMetric). On a scroll
// bar shown inverted, the part pressed is drawn pressed where the user pressed it
// (hitTestComplexControl).
void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar || !widget || zoomedOption_
        || (factor_ == 1 && !bar->upsideDown)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    QStyleOptionSlider zoomed = *bar;
    if (bar->upsideDown)
        zoomed.activeSubControls = otherSides(bar->activeSubControls);
    QImage resolution(1, 1, QImage::Format_RGB32); // a device of the zoomed resolution
    constexpr double InchesPerMetre = 1 / 0.0254;
    const int dotsPerMetre = core::Round(bar->fontMetrics.fontDpi() * factor_ * InchesPerMetre);
    resolution.setDotsPerMeterX(dotsPerMetre);
    resolution.setDotsPerMeterY(dotsPerMetre);
    zoomed.fontMetrics = QFontMetrics(widget->font(), &resolution);
    zoomedOption_ = &zoomed;
    callersOption_ = option;
    QProxyStyle::drawComplexControl(control, &zoomed, painter, widget);
    zoomedOption_ = callersOption_ = nullptr;
}

// A scroll bar takes a click on the track left of its thumb, or on its left arrow, as a step
// towards its minimum. Where the minimum is drawn at the right, that step moves the thumb away
// from the click: there the two sides trade places, so that the thumb goes where it is clicked.
QStyle::SubControl ZoomStyle::hitTestComplexControl(ComplexControl control,
                                                   const QStyleOptionComplex *option,
                                                   const QPoint &point,
                                                   const QWidget *widget) const
{
    const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, point, widget);
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    return control == CC_ScrollBar && bar && bar->upsideDown ? otherSide(hit) : hit;
}

} // namespace platform
