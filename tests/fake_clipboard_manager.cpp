// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard manager for tests: it owns the CLIPBOARD_MANAGER selection, as a desktop's clipboard
// manager does, and prints "ready". "silent": it never reads its X events, so it answers nothing
// (a hung manager). "answering": it refuses every request at once and prints the name of each
// target asked for, one a line (a program that ends offers its clipboard with SAVE_TARGETS).
//   fake_clipboard_manager silent|answering
#include <X11/Xlib.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool answering = argc > 1 && std::strcmp(argv[1], "answering") == 0;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom manager = XInternAtom(display, "CLIPBOARD_MANAGER", False);
    XSetSelectionOwner(display, manager, window, CurrentTime);
    XSync(display, False);
    if (XGetSelectionOwner(display, manager) != window)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    if (!answering)
        for (;;)
            pause();
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent &request = event.xselectionrequest;
        char *target = XGetAtomName(display, request.target);
        std::printf("%s\n", target ? target : "?");
        std::fflush(stdout);
        XFree(target);
        XEvent reply{};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.property = None; // refused
        reply.xselection.time = request.time;
        XSendEvent(display, request.requestor, False, 0, &reply);
        XFlush(display);
    }
}
