// SPDX-License-Identifier: GPL-3.0-or-later
// The D-Bus session bus, which the program uses only through Qt, for screen readers (AT-SPI).
// Where no session bus exists (a kiosk started by xinit, a plain `startx`), the D-Bus library
// would start one itself on first use ("autolaunch": dbus-launch and a dbus-daemon that outlive
// the program, and a file under ~/.dbus). The program starts no bus: without one it runs without
// the screen-reader link, as it does where D-Bus is missing.
#pragma once

#include <chrono>

namespace platform {

// Where the environment names no session bus (DBUS_SESSION_BUS_ADDRESS empty) and none is at
// its usual place ($XDG_RUNTIME_DIR/bus, a socket, where the D-Bus library looks itself), names
// the address "disabled:", which the library refuses without starting anything. Call before the
// application object exists; a session bus that exists is used as before.
void NoSessionBusAutolaunch();

// A session bus that takes a connection but never answers (a hung or stopped dbus-daemon, or any
// socket at its address) would hold the window's set-up for minutes: Qt's screen-reader link asks
// it without a time limit. Where the bus that the D-Bus library would use (the unix sockets named
// by DBUS_SESSION_BUS_ADDRESS, or the one at $XDG_RUNTIME_DIR/bus) gives no answer to a greeting
// (authentication, then the bus's Hello) within `timeout`, names the address "disabled:" as
// above and returns true. A bus that answers, one that refuses the connection at once (the
// library fails fast there itself) and addresses of other kinds are left alone. Call after
// NoSessionBusAutolaunch, before the application object exists.
bool NoSilentSessionBus(std::chrono::milliseconds timeout);

} // namespace platform
