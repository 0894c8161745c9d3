// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program's start and end from outside, as a user sees them on the X server:
//   launch_probe [--shot FILE.ppm] [--quit] -- PROGRAM [ARGUMENTS...]
// It starts the program and watches the screen: "map" is the time from the launch to the map of
// its first top-level window, "frame" to the first painted pixels of that window (a row across
// the window's middle that no longer shows what the screen showed there before the launch: Qt
// flushes a whole frame at once, so that is the first frame), and "cpu" the processor time the
// program had used by then (in steps of the kernel's clock tick, 10 ms). --shot writes the window's pixels
// right after that moment as a PPM picture, to check what the first frame showed. With --quit it
// then waits 1 s, presses Ctrl+Q (by xdotool, as a person's key press reaches the server) and
// times from the key to the window's unmap ("unmap") and to the end of the process ("exit");
// without --quit it ends the program by SIGTERM. Prints one line "map M frame F cpu C [unmap U exit E]"
// in milliseconds; exits 1 where the program shows no window within 20 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

pid_t launch(char **argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return pid;
}

// The next X event, or false after timeoutMs without one.
bool nextEvent(Display *display, XEvent &event, int timeoutMs)
{
    if (!XPending(display)) {
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, timeoutMs) <= 0)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

// One row of the screen's pixels.
std::vector<unsigned long> row(Display *display, int x, int y, int width)
{
    std::vector<unsigned long> pixels(width);
    XImage *image = XGetImage(display, DefaultRootWindow(display), x, y, width, 1, AllPlanes,
                              ZPixmap);
    if (!image)
        return pixels;
    for (int i = 0; i < width; ++i)
        pixels[i] = XGetPixel(image, i, 0);
    XDestroyImage(image);
    return pixels;
}

void writePpm(Display *display, const XWindowAttributes &w, const char *file)
{
    XImage *image = XGetImage(display, DefaultRootWindow(display), w.x, w.y, w.width, w.height,
                              AllPlanes, ZPixmap);
    FILE *out = std::fopen(file, "wb");
    if (!image || !out) {
        if (image)
            XDestroyImage(image);
        if (out)
            std::fclose(out);
        return;
    }
    std::fprintf(out, "P6\n%d %d\n255\n", w.width, w.height);
    for (int y = 0; y < w.height; ++y)
        for (int x = 0; x < w.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, out);
        }
    std::fclose(out);
    XDestroyImage(image);
}

// The processor time the process has used so far (all its threads), in milliseconds.
double cpuMs(pid_t pid)
{
    FILE *in = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!in)
        return -1;
    char text[1024] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, in);
    std::fclose(in);
    text[n] = 0;
    // After the command's name in parentheses: state, then fields 4 to 13, then utime, stime.
    const char *p = std::strrchr(text, ')');
    unsigned long utime = 0, stime = 0;
    if (!p || std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime,
                          &stime) != 2)
        return -1;
    return 1000.0 * double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Waits for the program's end, up to timeoutMs; returns whether it ended.
bool waitForExit(pid_t pid, int timeoutMs)
{
    const Clock::time_point t0 = Clock::now();
    while (msSince(t0) < timeoutMs) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *shot = nullptr;
    bool quit = false;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--shot") == 0 && i + 1 < argc)
            shot = argv[++i];
        else if (std::strcmp(argv[i], "--quit") == 0)
            quit = true;
    }
    if (i + 1 >= argc) {
        std::fputs("usage: launch_probe [--shot FILE.ppm] [--quit] -- PROGRAM [ARGUMENTS...]\n",
                   stderr);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("launch_probe: no X display\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // The screen before the launch, to tell the program's first pixels from what was there. It
    // is painted black first: a window that closed can leave its last frame on the screen (the
    // root window need not repaint), and the next start of the same program would paint the
    // same pixels there.
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    const GC gc = XCreateGC(display, root, 0, nullptr);
    XSetForeground(display, gc, BlackPixel(display, DefaultScreen(display)));
    XFillRectangle(display, root, gc, 0, 0, screenWidth, screenHeight);
    XFreeGC(display, gc);
    XSync(display, False);
    XImage *screenBefore =
        XGetImage(display, root, 0, 0, screenWidth, screenHeight, AllPlanes, ZPixmap);

    const Clock::time_point t0 = Clock::now();
    const pid_t pid = launch(argv + i + 1);

    // The first top-level window the program maps (a real window, not a tooltip).
    Window window = 0;
    XWindowAttributes attributes{};
    double mapMs = 0;
    XEvent event;
    while (!window && msSince(t0) < 20000) {
        if (!nextEvent(display, event, 100) || event.type != MapNotify
            || event.xmap.override_redirect)
            continue;
        const double seen = msSince(t0);
        if (XGetWindowAttributes(display, event.xmap.window, &attributes)
            && attributes.width > 1 && attributes.height > 1) {
            window = event.xmap.window;
            mapMs = seen;
        }
    }
    if (!window) {
        std::fputs("launch_probe: the program showed no window\n", stderr);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }
    // The window's middle row, against the same pixels before the launch: a mapped window that
    // has not painted yet still shows what was there.
    const int y = std::clamp(attributes.y + attributes.height / 2, 0, screenHeight - 1);
    const int x = std::max(attributes.x, 0);
    const int width = std::min(attributes.x + attributes.width, screenWidth) - x;
    std::vector<unsigned long> background(width);
    for (int column = 0; column < width; ++column)
        background[column] = XGetPixel(screenBefore, x + column, y);
    double frameMs = -1, frameCpuMs = -1;
    while (msSince(t0) < 20000) {
        if (row(display, x, y, width) != background) {
            frameMs = msSince(t0);
            frameCpuMs = cpuMs(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (shot && frameMs >= 0)
        writePpm(display, attributes, shot);

    double unmapMs = -1, exitMs = -1;
    if (quit) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        while (XPending(display))
            XNextEvent(display, &event);
        char xdotool[] = "xdotool", key[] = "key", combination[] = "ctrl+q";
        char *keyArgv[] = {xdotool, key, combination, nullptr};
        const Clock::time_point k0 = Clock::now();
        const pid_t sender = launch(keyArgv);
        waitpid(sender, nullptr, 0);
        while (unmapMs < 0 && msSince(k0) < 20000)
            if (nextEvent(display, event, 100)
                && ((event.type == UnmapNotify && event.xunmap.window == window)
                    || (event.type == DestroyNotify && event.xdestroywindow.window == window)))
                unmapMs = msSince(k0);
        if (waitForExit(pid, 20000))
            exitMs = msSince(k0);
    }
    if (exitMs < 0) {
        kill(pid, SIGTERM);
        if (!waitForExit(pid, 5000)) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    std::printf("map %.1f frame %.1f cpu %.0f", mapMs, frameMs, frameCpuMs);
    if (quit)
        std::printf(" unmap %.1f exit %.1f", unmapMs, exitMs);
    std::printf("\n");
    XDestroyImage(screenBefore);
    XCloseDisplay(display);
    return frameMs >= 0 ? 0 : 1;
}
