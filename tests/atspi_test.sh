#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a screen reader meets it: its own D-Bus session and AT-SPI bus, Xvfb, the
# program with accessibility on, and tests/atspi_check.py walking its accessible tree.
#   atspi_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if [[ ${1:-} != --inside ]]; then
    exec dbus-run-session -- bash "$here/atspi_test.sh" --inside "$1"
fi
program=$2
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher=$!
source "$here/x11_helpers.sh"
trap 'stop_program_under_xvfb; kill $launcher 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
open_program "$program"
xdotool windowfocus --sync "$window"
sleep 0.3
/usr/bin/python3 "$here/atspi_check.py"
