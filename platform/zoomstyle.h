// SPDX-License-Identifier: GPL-3.0-or-later
// A widget style that draws Qt's controls at a zoom factor: it takes the sizes of the base style
// (the scroll bars' arrows and thumb, the radio buttons' circle, a button's margin, a frame's
// line) times the factor, so that a slider or a radio button grows with its control and with its
// text instead of keeping its small fixed parts. At factor 1 it is the base style itself.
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

private:
    qreal factor_ = 1;
};

} // namespace platform
