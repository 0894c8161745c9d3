// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyrepeat.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

namespace platform {
namespace {

// Which key on the keyboard an event is about. A press and its release can carry different key
// codes when a modifier changes in between: Shift+Tab is pressed as Backtab and, with Shift let
// go first, released as Tab (and Shift+1 as "!" and "1"). The key's scan code is the same both
// times; where the platform gives none, Backtab counts as Tab.
int physicalKey(const QKeyEvent &key)
{
    if (key.nativeScanCode() != 0)
        return -static_cast<int>(key.nativeScanCode()); // apart from Qt's key codes
    return key.key() == Qt::Key_Backtab ? Qt::Key_Tab : key.key();
}

} // namespace

KeyRepeatGuard::KeyRepeatGuard(QWindow *window, KeyTest repeatWanted, KeyTest firstPress,
                               QObject *parent)
    : QObject(parent), repeatWanted_(std::move(repeatWanted)), firstPress_(std::move(firstPress))
{
    window->installEventFilter(this);
}

bool KeyRepeatGuard::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        const int physical = physicalKey(*key);
        if (key->isAutoRepeat() || held_.contains(physical)) {
            // Through only to the control that took the first press, while it has the focus.
            const QObject *owner = held_.value(physical);
            return !(owner && owner == QGuiApplication::focusObject() && repeatWanted_
                     && repeatWanted_(*key));
        }
        const bool wanted = repeatWanted_ && repeatWanted_(*key);
        held_.insert(physical, wanted ? QGuiApplication::focusObject() : nullptr);
        return firstPress_ && firstPress_(*key);
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->isAutoRepeat())
            return true; // half of a repeat: the key is still down
        held_.remove(physicalKey(*key));
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Hide:
        // A release that went to another window is never seen here: start afresh.
        held_.clear();
        return false;
    default:
        return false;
    }
}

} // namespace platform
