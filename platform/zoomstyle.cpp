// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoomstyle.h"

#include "platform/numbers.h"

#include <QStyleFactory>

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
        return Round(base * factor_);
    case PM_DefaultFrameWidth:
        // A line of the frame stays at least one pixel wide.
        return base > 0 ? std::max(1, Round(base * factor_)) : base;
    default:
        return base;
    }
}

} // namespace platform
