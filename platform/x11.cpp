// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <X11/XKBlib.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

QNativeInterface::QX11Application *x11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

class DestroyWatch : public QObject, public QAbstractNativeEventFilter {
public:
    DestroyWatch(QWidget *window, std::function<void()> onDestroyed)
        : QObject(window), window_(window), onDestroyed_(std::move(onDestroyed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestroyWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t" || !window_)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        if (!window_->testAttribute(Qt::WA_WState_Created)
            || destroyed->window != static_cast<xcb_window_t>(window_->winId()))
            return false;
        if (onDestroyed_)
            onDestroyed_();
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> onDestroyed_;
};

} // namespace

bool UseDetectableAutoRepeat()
{
    QNativeInterface::QX11Application *x = x11();
    if (!x || !x->display())
        return false;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x->display(), True, &supported);
    return supported;
}

void OnNativeWindowDestroyed(QWidget *window, std::function<void()> onDestroyed)
{
    if (x11())
        new DestroyWatch(window, std::move(onDestroyed)); // owned by the window
}

} // namespace platform
