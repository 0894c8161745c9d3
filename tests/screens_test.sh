#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on the screens of a school, with no window manager to maximise it (a kiosk set-up):
# on 1024x768, 1280x800, 1366x768 and 1920x1080 the window takes the whole screen, the design
# area fills it at the largest zoom that fits, and every control is on the screen: "Simulation"
# clicked at its zoomed place shows the panels, "Start" runs the object. Then --zoom 1 on
# 1920x1080 (pixel for pixel, centred), --fullscreen, and a scale factor of 2 on 1016x657 and
# 800x600.
#   screens_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
program_test "$@"


check_screen() { # WIDTHxHEIGHT [program options]
    local screen=$1 name
    shift
    name=$screen${*// /}
    xvfb_screen=$screen open_program "$program" "$@"
    if [[ "${WIDTH}x${HEIGHT}" != "$screen" || $X != 0 || $Y != 0 ]]; then
        echo "FAIL: $screen $*: the window is ${WIDTH}x${HEIGHT} at ($X,$Y), not the screen"
        exit 1
    fi
    local corner far
    corner=$(zoomed 0 0)
    far=$(zoomed 1016 657)
    echo "$screen $*: window ${WIDTH}x${HEIGHT}, k $(zoom_of_window), design area from" \
        "(${corner/ /,}) to (${far/ /,})"
    (( ${far% *} <= WIDTH && ${far#* } <= HEIGHT )) || { echo "FAIL: design area off screen"; exit 1; }

    shot "$name-info"
    expect_design "$name-info" $((8 + 10 + 5)) $((8 + 16 + 5)) ffffff "info page at start"
    # The far corner of the control panel, under the info screen's grey.
    expect_design "$name-info" $((8 + 990)) $((8 + 635)) 4b4b4b "info screen's far corner"
    click_simulation
    sleep 0.5
    shot "$name-simulation"
    expect_design "$name-simulation" 12 12 666666 "simulation panel shown"
    # The upper row at y 112 of the panel; in full screen's projector mode under the large
    # read-outs (real_top).
    local top=${real_top:-112}
    expect_design "$name-simulation" $((8 + 375 + 60)) $((8 + top + 41)) 000000 "bar at its start"
    # "Start", on the control panel's lowest row but one; the run moves the bar away.
    click_start
    sleep 1.5
    shot "$name-running"
    expect_design "$name-running" $((8 + 375 + 2)) $((8 + top + 41)) 666666 "the run has started"
    stop_program_under_xvfb
}

for screen in 1024x768 1280x800 1366x768 1920x1080; do
    check_screen "$screen"
done
fixed_zoom=1 check_screen 1920x1080 --zoom 1
# The projector mode's large text is 26 design pixels high here: the upper row at 4 + 2 · (32 + 3).
real_top=74 check_screen 1366x768 --fullscreen
# Two device pixels to a pixel on a screen of an odd height: the window stays on the screen (Qt
# gives the screen as 328.5 pixels tall, rounded to 329); and on 800x600, smaller at that scale
# than the picture at the smallest zoom, it is no larger than the screen.
for screen in 1016x657 800x600; do
    xvfb_screen=$screen open_program env QT_SCALE_FACTOR=2 "$program"
    screen_width=${screen%x*} screen_height=${screen#*x}
    if ((WIDTH > screen_width || HEIGHT > screen_height || X < 0 || Y < 0 ||
         HEIGHT < screen_height - 2)); then
        echo "FAIL: QT_SCALE_FACTOR=2 on $screen: the window is ${WIDTH}x${HEIGHT} at ($X,$Y)"
        exit 1
    fi
    echo "$screen at scale factor 2: window ${WIDTH}x${HEIGHT} at ($X,$Y)"
    stop_program_under_xvfb
done
echo "screens as a school has them: passed (screenshots in $shots)"
