#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under Xvfb, clicks "Simulation" to show the simulation panel, and saves a
# screenshot of the window:  tools/screenshot.sh [PROGRAM] [OUTPUT.png]
# Needs xvfb, xdotool and imagemagick (all in tools/packages-test.txt).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/release/quorvanz}
output=${2:-$root/docs/screenshot.png}

source "$root/tools/xvfb.sh"
trap stop_program_under_xvfb EXIT
start_program_under_xvfb "$program"
sleep 0.5

# "Simulation" lies on the info screen at (8 + 432 + 64, 8 + 600 + 12) in the window.
xdotool mousemove --window "$window" 504 620 click 1
sleep 0.3
# Choose the rocket, then drag the position slider's thumb so the observer line cuts it.
xdotool mousemove --window "$window" 130 548 click 1
xdotool mousemove --window "$window" 418 462 mousedown 1 mousemove --window "$window" 650 462 \
    mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$output")"
import -window root -crop "1016x657+${X}+${Y}" +repage "$output"
echo "saved $output"
