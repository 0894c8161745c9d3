#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program under Xvfb, clicks "Simulation" to show the simulation panel, chooses the
# rocket, drags the position slider so the observer line cuts it, and saves a screenshot: the
# design area pixel for pixel (k = 1) as docs/screenshot.png, and the whole screen of a
# 1920x1080 projector in full screen (with the projector mode's large text) as
# docs/screenshot-fullscreen.png, without it (--no-large) as docs/screenshot-fullscreen-fixed.png;
# then full screen with the light-path diagram and "Ort wie gesehen" (on with it), which the
# projector mode puts in the control panel's place, as docs/screenshot-diagram.png.
#   tools/screenshot.sh [PROGRAM] [OUTPUT_DIR]
# Needs xvfb, xdotool and imagemagick (all in tools/packages-test.txt).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/release/quorvanz}
output=${2:-$root/docs}

source "$root/tools/xvfb.sh"
trap stop_program_under_xvfb EXIT

at() { local p; p=$(zoomed "$1" "$2"); echo "${p% *} ${p#* }"; }

take() { # SCREEN OUTPUT [PROGRAM OPTIONS] (--diagram: shown by its key, L, at the end)
    local screen=$1 file=$2 diagram=0 options=()
    shift 2
    for option in "$@"; do
        if [[ $option == --diagram ]]; then diagram=1; else options+=("$option"); fi
    done
    xvfb_screen=$screen start_program_under_xvfb "$program" "${options[@]}"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # "Simulation" on the info screen, then the rocket.
    design_height=657
    xdotool mousemove $(at $((8 + 432 + 64)) $((8 + 600 + 12))) click 1
    sleep 0.3
    xdotool mousemove $(at 130 548) click 1
    # The position slider's thumb, from its start to where the observer line cuts the rocket.
    xdotool mousemove $(at 418 462) mousedown 1 mousemove $(at 650 462) mouseup 1
    sleep 0.5
    # The diagram with "Ort wie gesehen" (on with it); in full screen, with the projector mode,
    # in the control panel's place.
    if ((diagram)); then xdotool key l; sleep 0.5; fi
    mkdir -p "$output"
    import -window root "$output/$file"
    echo "saved $output/$file"
    stop_program_under_xvfb
}

take 1016x657 screenshot.png --zoom 1
take 1920x1080 screenshot-fullscreen.png --fullscreen
take 1920x1080 screenshot-fullscreen-fixed.png --fullscreen --no-large
take 1920x1080 screenshot-diagram.png --fullscreen --diagram
