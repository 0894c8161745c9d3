#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb, driven by real X input as a user drives it: the info screen at
# start; "Simulation" shows the panels; "Start" runs the object to the end mark; the last
# screenshot shows the real view at 825 to 950 and the apparent view at 825 to 867.
#   e2e_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
program_test "$@"
open_program "$program"

# The panel's pixels: the simulation panel lies at (8, 8) in the window; the bar's black band
# runs over rows 38 to 44 of each view, the real view at y 112 and the apparent view at y 224.
shot start
expect start $((8 + 10 + 5)) $((8 + 16 + 5)) ffffff "info page shown at start"

click_simulation
sleep 0.5
shot simulation
expect simulation 12 12 666666 "simulation panel shown"
expect simulation $((8 + 375 + 60)) $((8 + 112 + 40)) 000000 "bar at its start position"

click_start
# The run ends at the end mark: wait until the real view's right end has reached x 949.
for _ in $(seq 600); do
    shot running
    [[ $(pixel running $((8 + 949)) $((8 + 112 + 40))) == 000000 ]] && break
    sleep 0.2
done
sleep 1
shot end
row_real=$((8 + 112 + 40)) row_apparent=$((8 + 224 + 40))
expect end $((8 + 824)) $row_real 666666 "real view starts at 825"
expect end $((8 + 825)) $row_real 000000 "real view starts at 825"
expect end $((8 + 949)) $row_real 000000 "real view ends at 950"
expect end $((8 + 950)) $row_real 666666 "real view ends at 950"
expect end $((8 + 824)) $row_apparent 666666 "apparent view starts at 825"
expect end $((8 + 825)) $row_apparent 000000 "apparent view starts at 825"
expect end $((8 + 866)) $row_apparent 000000 "apparent view ends at 867"
expect end $((8 + 867)) $row_apparent 666666 "apparent view ends at 867"
echo "end-to-end run as a user: passed (screenshots in $shots)"
