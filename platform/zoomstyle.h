// SPDX-License-Identifier: GPL-3.0-or-later
// A widget style that draws Qt's controls at a zoom factor: it takes the sizes of the base style
// (the scroll bars' buttons, arrows and thumb, the radio buttons' circle, a button's margin, a
// frame's line) times the factor, so that a slider or a radio button grows with its control and
// with its text instead of keeping its small fixed parts. At factor 1 it is the base style itself.
// Besides, a click on a scroll bar shown inverted (its minimum at the right) moves the thumb
// towards the click, as on any other scroll bar; Qt's scroll bar moves it away.
#pragma once

#include <QProxyStyle>

namespace platform {

class ZoomStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style named `baseStyle` (say "Fusion") at factor 1, owned by `parent`.
    ZoomStyle(const QString &baseStyle, QObject *parent);

    void setFactor(qreal factor) { factor_ = factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                     const QPoint &point,
                                     const QWidget *widget = nullptr) const override;

private:
    qreal factor_ = 1;
    // While a scroll bar is drawn with its arrows zoomed: the option given to the base style, and
    // the caller's, whose sizes pixelMetric goes by.
    mutable const QStyleOption *zoomedOption_ = nullptr;
    mutable const QStyleOption *callersOption_ = nullptr;
};

} // namespace platform
