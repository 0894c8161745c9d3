// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/keyrepeat.h"

#include <QKeyEvent>
#include <QWindow>

namespace platform {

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
        const bool repeat = key->isAutoRepeat() || held_.contains(key->key());
        held_.insert(key->key());
        if (repeat)
            return !(repeatWanted_ && repeatWanted_(*key));
        return firstPress_ && firstPress_(*key);
    }
    case QEvent::KeyRelease: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->isAutoRepeat())
            return true; // half of a repeat: the key is still down
        held_.remove(key->key());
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
