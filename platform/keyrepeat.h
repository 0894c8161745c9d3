// SPDX-License-Identifier: GPL-3.0-or-later
// A held key is one press. While a key is down, the key events that its auto-repeat sends (marked
// as repeats by Qt, or plain presses of a key that is already down, as the X server sends them
// with detectable auto-repeat) never reach a control, unless the control wants them: a slider's
// arrow keys move it on while held. A repeat goes only to the control that had the focus when the
// key went down: a key whose press moved the focus on (Left on a button goes to the control before
// it) repeats into nothing, not into the control it reached. A button held by Space therefore
// clicks once, on release, and a held shortcut acts once. The window's own keys are handed to it
// here, at their first press only, before they reach the focused control.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWindow;

namespace platform {

class KeyRepeatGuard : public QObject {
public:
    using KeyTest = std::function<bool(const QKeyEvent &)>;

    // Guards every key event that reaches `window`. `repeatWanted` says whether a repeat of this
    // key should go through to the control that has the focus (asked at the first press, with
    // the focus of then); `firstPress` gets every first press and says whether it took the key
    // (it then goes no further).
    KeyRepeatGuard(QWindow *window, KeyTest repeatWanted, KeyTest firstPress, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Keys pressed and not yet released, by physical key: each with the control whose focus its
    // repeats go to, or none.
    QHash<int, QPointer<QObject>> held_;
    KeyTest repeatWanted_, firstPress_;
};

} // namespace platform
