// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs of an X11 display beyond Qt's own handling. On any other platform
// (Wayland, offscreen) these do nothing.
#pragma once

#include <functional>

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

// Calls `onDestroyed` when another X client destroys the native window of `window` (say,
// `xdotool windowclose`). Qt would otherwise go on with a window that no longer exists.
void OnNativeWindowDestroyed(QWidget *window, std::function<void()> onDestroyed);

} // namespace platform
