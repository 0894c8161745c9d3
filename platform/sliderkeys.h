// SPDX-License-Identifier: GPL-3.0-or-later
// What a slider's keys lack in Qt. Shift with an arrow key moves the slider by a fine step,
// smaller than its single step (Qt's sliders ignore Shift and take the single step); held down,
// it repeats as the plain arrows do. And on a slider shown inverted (its minimum at the right),
// Home and End go to the end the thumb shows as the start and the end, left and right, as the
// arrows do; Qt sends Home to the minimum wherever it is drawn.
#pragma once

#include <QObject>

class QAbstractSlider;

namespace platform {

class SliderKeys : public QObject {
public:
    // For `slider`, with a fine step of `fineStep` for Shift and an arrow (0: none). Owned by
    // the slider.
    SliderKeys(QAbstractSlider *slider, int fineStep);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractSlider *slider_;
    int fineStep_;
};

} // namespace platform
