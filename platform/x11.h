// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs of an X11 display beyond Qt's own handling. On any other platform
// (Wayland, offscreen) these do nothing.
#pragma once

#include <QSize>

#include <chrono>
#include <functional>

class QScreen;
class QWidget;

namespace platform {

// Asks the X server to report a held key as one press, repeated presses and one release, instead
// of a release and a press for every repeat. Qt tells the two apart only by looking ahead in its
// event queue, and on a busy machine the look-ahead can miss, so that a held key would click a
// button again and again. Returns whether the server agreed.
bool UseDetectableAutoRepeat();

// Whether a window manager runs on the X display (one that maximises a window asked to be and
// gives it full screen). On any other platform: true for Wayland, whose compositor does both;
// false for the offscreen platform.
bool WindowManagerRunning();

// The size of `screen` in device pixels. Qt gives a screen's size in device-independent pixels,
// rounded: at a scale factor of 2 a screen 657 px tall is 328.5 and given as 329, one device
// pixel more than there is. On X11 with one screen this is the X screen's own size; elsewhere
// Qt's size times the pixel ratio.
QSize ScreenPixels(const QScreen *screen);

// Whether the clipboard manager on the X display (a desktop's program that keeps the clipboard
// when the program that copied ends) answers a question within `timeout`; true where there is
// none, or on another platform. At its end Qt offers the clipboard to the manager and waits up to
// 5 s for it, so a manager that is hung holds the end of the program that long.
bool ClipboardManagerAnswers(std::chrono::milliseconds timeout);

// Calls `onDestroyed` when another X client destroys the native window of `window` (say,
// `xdotool windowclose`). Qt would otherwise go on with a window that no longer exists.
void OnNativeWindowDestroyed(QWidget *window, std::function<void()> onDestroyed);

} // namespace platform
