// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <poll.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <xcb/xcb.h>

namespace platform {

namespace {

// Asks the X server about key repeat, the window manager, the screen size and the clipboard
// manager, and watches for a window destroyed on the server. Callers go through x11() first, which
// is null on other platforms, and then give a fallback answer or do nothing. The queries use Qt's
// own connection, except the clipboard one, which has to wait for an event and opens a second
// connection for that.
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
        // The top bit only marks an event sent by another client, so it is masked off before the
        // type is compared.
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto *destroyed = static_cast<const xcb_destroy_notify_event_t *>(message);
        // winId() would create a native window where there is none, so the created state is tested
        // first.
        if (!window_->testAttribute(Qt::WA_WState_Created)
            || destroyed->window != static_cast<xcb_window_t>(window_->winId()))
            return false;
        if (onDestroyed_)
            onDestroyed_();
        // The event is only observed: Qt still gets it.
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> onDestroyed_;
};

} // namespace

// The setting belongs to this one client connection: a held key then sends Qt repeated presses
// without releases between them.
bool UseDetectableAutoRepeat()
{
    QNativeInterface::QX11Application *x = x11();
    if (!x || !x->display())
        return false;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(x->display(), True, &supported);
    return supported;
}

bool WindowManagerRunning()
{
    QNativeInterface::QX11Application *x = x11();
    if (!x || !x->display())
        return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    // An EWMH window manager names its check window on the root window, and the check window
    // names itself.
    Display *display = x->display();
    // True asks for the atom only if it exists. None means that no client has ever used the name,
    // so no such window manager has run on this server.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    auto checkWindowOf = [&](Window window) -> Window {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char *data = nullptr;
        Window found = None;
        // Reads one item at most. Xlib returns 32-bit items as longs, which is why the data can be
        // read as a Window.
        if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format,
                               &items, &after, &data)
                == Success
            && type == XA_WINDOW && format == 32 && items == 1)
            found = *reinterpret_cast<Window *>(data);
        if (data)
            XFree(data);
        return found;
    };
    // A window manager that quit may leave its check window named but gone: asking for that
    // window's property is then an X error, which must not end the program.
    XSync(display, False);
    // The handler is global to the process. The sync before it lets errors of earlier requests
    // reach the previous handler.
    const XErrorHandler previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    const Window wm = checkWindowOf(DefaultRootWindow(display));
    // The second look rejects a stale number: a window that is gone, or another that now has its
    // number, does not name itself.
    const bool running = wm != None && checkWindowOf(wm) == wm;
    // Errors still on their way must arrive while they are ignored, before the previous handler
    // returns.
    XSync(display, False);
    XSetErrorHandler(previous);
    return running;
}

QSize ScreenPixels(const QScreen *screen)
{
    QNativeInterface::QX11Application *x = x11();
    // With one screen the X server's size is exact, while the product below can be off by
    // rounding: 911 logical pixels at a ratio of 1.5 give 1367, where the screen may have 1366.
    // With several, the X size may span them all, so it is not used.
    if (x && x->display() && QGuiApplication::screens().size() == 1) {
        Display *display = x->display();
        const int number = DefaultScreen(display);
        return {DisplayWidth(display, number), DisplayHeight(display, number)};
    }
    return screen->geometry().size() * screen->devicePixelRatio();
}

bool ClipboardManagerAnswers(std::chrono::milliseconds timeout)
{
    QNativeInterface::QX11Application *x = x11();
    if (!x || !x->display())
        return true;
    // A connection of its own: Qt's reads its events on a thread of its own.
    Display *own = XOpenDisplay(DisplayString(x->display()));
    if (!own)
        return true;
    const Atom manager = XInternAtom(own, "CLIPBOARD_MANAGER", False);
    bool answered = true;
    // Without an owner there is nobody to wait for, and the answer stays true.
    if (XGetSelectionOwner(own, manager) != None) {
        // Which targets it has: any reply, a refusal too, is an answer.
        const Window asker = XCreateSimpleWindow(own, DefaultRootWindow(own), 0, 0, 1, 1, 0, 0, 0);
        const Atom into = XInternAtom(own, "QUORVANZ_CLIPBOARD_MANAGER", False);
        XConvertSelection(own, manager, XInternAtom(own, "TARGETS", False), into, asker,
                          CurrentTime);
        XFlush(own);
        answered = false;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!answered) {
            // Empties Xlib's queue before poll, which sees only the socket and would sleep over
            // events already read from it.
            while (!answered && XPending(own) > 0) {
                XEvent event;
                XNextEvent(own, &event);
                answered = event.type == SelectionNotify;
            }
            // Worked out anew each round, so that other events do not prolong the wait: with a
            // timeout of 300 ms, an event after 120 ms leaves 180.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (answered || left <= 0)
                break;
            pollfd readable{ConnectionNumber(own), POLLIN, 0};
            // The result is not needed: after data, a timeout or a signal, the loop looks at the
            // queue and the clock again.
            poll(&readable, 1, static_cast<int>(left));
        }
        XDestroyWindow(own, asker);
    }
    XCloseDisplay(own);
    return answered;
}

void OnNativeWindowDestroyed(QWidget *window, std::function<void()> onDestroyed)
{
    if (x11())
        new DestroyWatch(window, std::move(onDestroyed)); // owned by the window
}

} // namespace platform
