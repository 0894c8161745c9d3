#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's toolkit under a real X server with the server's auto-repeat, by real keys:
# Ctrl+S held down for two seconds saves one picture, complete, into the pictures folder that
# XDG's user-dirs.dirs names; F1 shows the key help over the window and Escape closes it; a
# moment key and Ctrl+S again save a second picture.   toolkit_x11_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-$(mktemp -d)}

source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
scratch=$(mktemp -d)
trap 'stop_program_under_xvfb; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/config" "$scratch/pictures"
echo "XDG_PICTURES_DIR=\"$scratch/pictures\"" >"$scratch/config/user-dirs.dirs"
export XDG_CONFIG_HOME=$scratch/config
open_program "$program"

xset r on r rate 300 25 # the server repeats a held key after 0.3 s, 25 times a second
click_simulation
sleep 0.5
xdotool windowfocus --sync "$window"
pictures() { find "$scratch/pictures" -type f | wc -l; }

xdotool keydown ctrl+s
sleep 2
xdotool keyup ctrl+s
sleep 0.5
if [[ $(pictures) -ne 1 ]]; then
    echo "FAIL: Ctrl+S held for 2 s saved $(pictures) files, expected 1:"; ls -a "$scratch/pictures"
    exit 1
fi
file=$(find "$scratch/pictures" -type f)
[[ $(basename "$file") =~ ^quorvanz_Balken_v0\.80_[0-9_-]+\.png$ ]] ||
    { echo "FAIL: unexpected name $(basename "$file")"; exit 1; }
[[ $(identify -format '%wx%h' "$file") == 1016x657 ]] ||
    { echo "FAIL: the picture is $(identify -format '%wx%h' "$file"), expected 1016x657"; exit 1; }
echo "Ctrl+S held for 2 s: one picture, $(basename "$file")"

xdotool key F1
sleep 0.4
shot help
expect_design help 30 200 2d2d2d "F1 shows the key help over the simulation"
xdotool key Escape
sleep 0.4
shot closed
expect_design closed 30 200 666666 "Escape closes the key help"
echo "F1 opens the key help, Escape closes it"

xdotool key 2 ctrl+s
sleep 0.5
[[ $(pictures) -eq 2 ]] || { echo "FAIL: key 2 and Ctrl+S: $(pictures) files, expected 2"; exit 1; }
echo "key 2 and Ctrl+S: a second picture (screenshots in $shots)"
