#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The light-path diagram in the real program under Xvfb, driven by real X keys: started with
# --diagram (which turns "Ort wie gesehen" on), the simulation shown (I), a run started (S) and paused (P)
# at three moments. On each screenshot the diagram's seen segment (its cyan line along the top)
# spans exactly the seen row (the bar's black band with the guides on its ends), pixel for
# pixel; at k = 1 and in full screen on 1920x1080, where the projector mode puts the diagram in
# the control panel's place (its seen segment 17 px under its top edge at y 377 of a design area
# 690 px high) and the seen row at y 202 of the panel (224 in the fixed layout), and in full
# screen without the projector mode.
#   diagram_e2e_test.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"
program_test "$@"

# The first and last window column of a row's contiguous run of the given colours (rrggbb, comma
# separated) that starts at the first column of one of the start colours.
span() { # name window-y start-colours run-colours
    convert "$shots/$1.png" -crop "${WIDTH}x1+${X}+$((Y + $2))" -depth 8 rgb:- |
        python3 -c '
import sys
data, start, colours = sys.stdin.buffer.read(), sys.argv[1].split(","), sys.argv[2].split(",")
pixels = ["%02x%02x%02x" % tuple(data[i:i + 3]) for i in range(0, len(data), 3)]
hits = [x for x, p in enumerate(pixels) if p in start]
if not hits:
    print("-1 -1"); sys.exit()
first = last = hits[0]
while last + 1 < len(pixels) and pixels[last + 1] in colours:
    last += 1
print(first, last)' "$3" "$4"
}

check_screen() { # WIDTHxHEIGHT DESIGN_HEIGHT SEGMENT_Y SEEN_ROW_TOP [program options]
    local screen=$1 name
    design_height=$2
    local segment_design_y=$3 seen_top=$4
    shift 4
    name=diagram-$screen${*// /}
    xvfb_screen=$screen open_program "$program" --diagram "$@"
    xdotool key i
    sleep 0.5
    echo "$screen $*: window ${WIDTH}x${HEIGHT}, k $(zoom_of_window)"
    local segment_y seen_y left
    segment_y=$(zoomed 0 "$segment_design_y"); segment_y=${segment_y#* }
    seen_y=$(zoomed 0 $((8 + seen_top + 40))); seen_y=${seen_y#* }
    left=$(zoomed 8 0); left=${left% *}
    # At pace 70 a run lasts 3.15 s: paused while the bar approaches, passes and recedes.
    local moment=0 delay
    for delay in 0.4 1.3 2.4; do
        moment=$((moment + 1))
        xdotool key s
        sleep "$delay"
        xdotool key p
        sleep 0.4
        shot "$name-$moment"
        local segment seen
        segment=$(span "$name-$moment" "$segment_y" 00e5ff 00e5ff)
        # The seen bar: its black band, the observer line across it, the guides on its ends.
        seen=$(span "$name-$moment" "$seen_y" 000000,00e5ff 000000,00e5ff,ffff00)
        echo "  moment $moment: segment $segment, seen row $seen (panel from $left)"
        local s_first=${segment% *} s_last=${segment#* } r_first=${seen% *} r_last=${seen#* }
        # Both run from the rear guide to the front guide, which stands just past the seen
        # image's last column.
        if (( s_first < 0 || s_first != (r_first > left ? r_first : left) || s_last != r_last )); then
            echo "FAIL: $screen $* moment $moment: the seen segment $segment does not span the seen row $seen"
            exit 1
        fi
        xdotool key p
    done
    stop_program_under_xvfb
}

check_screen 1016x968 968 $((432 + 9)) 224 --zoom 1
check_screen 1920x1080 690 $((377 + 17)) 202 --fullscreen
check_screen 1920x1080 968 $((432 + 9)) 224 --fullscreen --no-large
echo "PASS"
