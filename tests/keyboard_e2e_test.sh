#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A lesson by keys alone, as real X key events to the real program under Xvfb: from the info
# screen to the simulation, a run, a pause, Weiter, a speed change by the v/c slider, the run's
# end, and Ctrl+Q.   keyboard_e2e_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
program_test "$@"
open_program "$program"
xdotool windowfocus --sync "$window"
sleep 0.3
press() { xdotool key "$@"; sleep 0.3; }
start_x=$((8 + 375 + 60)) # inside the bar at its start position

press Return # "Simulation" has the focus
shot simulation
expect simulation $start_x $bar_row 000000 "the simulation, the bar at its start"
press space # "Start" has the focus
sleep 0.7
press p
shot paused
expect paused $start_x $bar_row 666666 "the run moved the bar"
sleep 0.5
shot still
cmp -s <(convert "$shots/paused.png" -crop "1000x417+$((X + 8))+$((Y + 8))" rgb:-) \
    <(convert "$shots/still.png" -crop "1000x417+$((X + 8))+$((Y + 8))" rgb:-) ||
    { echo "FAIL: the paused bar moved"; exit 1; }
press p # Weiter
# Tab from "Start" (the keys left the focus there) to v/c: Info, Lichtwege, Weiter, Ende,
# Vorhersage, Reset, pace, Alles zurück, model, object, Moment, Bild speichern, Tasten, position,
# v/c.
press Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
press Right # v/c 0,81: the object back at the start, the run goes on from there
shot speed
# Near the bar's front end: the run goes on, and the bar covers this pixel until it has moved
# 120 px (0,84 s at the default pace), time enough for the screenshot on a busy machine.
expect speed $((8 + 375 + 120)) $bar_row 000000 "a speed change puts the bar back at the start"
sleep 4 # the rest of the run at the default pace
shot end
expect end $((8 + 900)) $bar_row 000000 "the run reached the end mark"
press ctrl+q
for _ in $(seq 30); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then echo "FAIL: Ctrl+Q did not end the program"; exit 1; fi
echo "a lesson by keys alone: passed (screenshots in $shots)"
