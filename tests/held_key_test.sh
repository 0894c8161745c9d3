#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Space held down on the focused "Start" under a real X server, with the server's auto-repeat:
# the button clicks once, when the key is released, so no run starts during the hold and one
# run follows the release. Then Left held on "Start": the focus goes to the v/c slider, but the
# held key's repeats do not move it.   held_key_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
program_test "$@"
open_program "$program"

xset r on r rate 300 25 # the server repeats a held key after 0.3 s, 25 times a second
click_simulation        # "Start" has the focus now
sleep 0.5
xdotool windowfocus --sync "$window"
start_x=$((8 + 375 + 60)) # inside the bar at its start position

xdotool keydown space
for i in 1 2 3; do
    sleep 1
    shot "held$i"
    expect "held$i" $start_x $bar_row 000000 "no run starts while Space is held ($i s)"
done
xdotool keyup space
sleep 1
shot released
expect released $start_x $bar_row 666666 "the release started a run"
# The one run ends at the end mark (3,15 s at the default pace) and is not started again.
sleep 4
shot end
expect end $((8 + 900)) $bar_row 000000 "the run reached the end mark"
sleep 1.5
shot after
expect after $((8 + 900)) $bar_row 000000 "no second run started"
# Left held on "Start" (which kept the focus): the first press moves the focus to the v/c slider,
# and the repeats must not go on to it. A change of v/c would put the bar back at its start.
xdotool keydown Left
sleep 2
xdotool keyup Left
sleep 0.5
shot left_held
expect left_held $((8 + 900)) $bar_row 000000 "Left held on Start left v/c alone"
expect left_held $start_x $bar_row 666666 "Left held on Start left v/c alone (no reset)"
# A press of its own on the slider moves v/c, and the bar goes back to its start.
xdotool key Left
sleep 0.5
shot left_again
expect left_again $start_x $bar_row 000000 "a new press of Left moved v/c"
echo "held Space on Start: one run, started on release; held Left: v/c unmoved (screenshots in $shots)"
