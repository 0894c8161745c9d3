#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard on a kiosk: no window manager, the program started without --fullscreen and never
# clicked. Real X key events: I shows the simulation with the focus mark on "Start", Tab goes on
# to the position slider (the mark follows), Right moves the object there, and Shift+Tab goes
# back, each time it is pressed.
#   kiosk_keys_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
program_test "$@"
xvfb_screen=1024x768 open_program "$program"
press() { xdotool key "$@"; sleep 0.3; }
amber=ffb000 # the focus mark
# The real view's rows on screen, from the panel's left edge to the observer line.
real_view() {
    local from to x y
    from=$(zoomed 8 $((8 + 112)))
    to=$(zoomed 633 $((8 + 112 + 90)))
    x=${from% *} y=${from#* }
    convert "$shots/$1.png" -crop "$((${to% *} - x))x$((${to#* } - y))+$((X + x))+$((Y + y))" rgb:-
}

press i
shot simulation
expect_design simulation $((8 + 375 + 60)) $bar_row 000000 "I shows the simulation"
# Two pixels left of "Start" (Panel2 at 8,432; Start at 670,72, 75 x 25).
expect_design simulation $((8 + 670 - 2)) $((432 + 72 + 12)) $amber "the focus mark on Start"
# From Start: Info, Lichtwege, Pause, Ende, Vorhersage, Reset, the pace, Alles zurück, the model,
# the object, Moment, Bild speichern, Tasten, the position.
press Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
shot position
# Two pixels above the position slider (at 392,24 in Panel2, 585 x 12).
expect_design position $((8 + 392 + 100)) $((432 + 24 - 2)) $amber "the focus mark on the position"
press Right
shot moved
if cmp -s <(real_view position) <(real_view moved); then
    echo "FAIL: Right on the position slider did not move the object"
    exit 1
fi
# Shift+Tab, again and again: back to "Tasten", then to "Bild speichern".
press shift+Tab
shot back1
# Two pixels left of "Tasten" (at 270,152 in Panel2, 115 x 25).
expect_design back1 $((8 + 270 - 2)) $((432 + 152 + 12)) $amber "Shift+Tab to Tasten"
press shift+Tab
shot back2
# Two pixels left of "Bild speichern" (at 270,112 in Panel2, 115 x 25).
expect_design back2 $((8 + 270 - 2)) $((432 + 112 + 12)) $amber "Shift+Tab again, to Bild speichern"
echo "keys on a kiosk without a window manager: passed (screenshots in $shots)"
