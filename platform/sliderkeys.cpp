// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sliderkeys.h"

#include <QAbstractSlider>
#include <QKeyEvent>

namespace platform {

// Looks at the slider's key presses before the slider does. A key handled here changes the slider
// and is swallowed by returning true; the others return false and take Qt's own path. The filter
// is a child of the slider it watches, so its plain pointer stays valid while events arrive.
SliderKeys::SliderKeys(QAbstractSlider *slider, int fineStep)
    : QObject(slider), slider_(slider), fineStep_(fineStep)
{
    slider->installEventFilter(this);
}

bool SliderKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Keypad arrows carry this modifier too, and would otherwise fail the exact comparison with
    // Shift below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // The directions Qt gives the arrows: Left and Right as the thumb is drawn, Up and Down as
    // the controls are set.
    const int drawn = slider_->invertedAppearance() ? -1 : 1;
    const int controls = slider_->invertedControls() ? -1 : 1;
    int direction = 0;
    switch (key->key()) {
    case Qt::Key_Right:
        direction = drawn;
        break;
    case Qt::Key_Left:
        direction = -drawn;
        break;
    case Qt::Key_Up:
        direction = controls;
        break;
    case Qt::Key_Down:
        direction = -controls;
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (mods != Qt::NoModifier || drawn == 1)
            return false;
        slider_->triggerAction(key->key() == Qt::Key_Home ? QAbstractSlider::SliderToMaximum
                                                          : QAbstractSlider::SliderToMinimum);
        return true;
    default:
        return false;
    }
    if (mods != Qt::ShiftModifier || fineStep_ == 0)
        return false;
    // Shown inverted, at value 50 with a fine step of 2, Right gives 50 + (-1) * 2 = 48.
    slider_->setValue(slider_->value() + direction * fineStep_); // bounded by the range
    return true;
}

} // namespace platform
