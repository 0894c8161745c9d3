# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the real program under Xvfb: the program started in its own
# Xvfb (open_program), screenshots and pixel checks in the window's own coordinates, and clicks
# on the controls by their place in the layout. The caller's EXIT trap should call
# stop_program_under_xvfb.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xvfb.sh"
shots=${shots:-$(mktemp -d)}
mkdir -p "$shots"

open_program() { # PROGRAM [ARGUMENTS]: starts it, waits for its window, and sets window, X and Y
    start_program_under_xvfb "$@"
    sleep 1
    window_origin
}

window_origin() { eval "$(xdotool getwindowgeometry --shell "$window")"; } # sets X, Y
shot() { import -window root "$shots/$1.png"; }
pixel() { # name x y: the colour of a pixel of the window, as rrggbb
    convert "$shots/$1.png" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
        tail -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1 | tr -d '#' | tr 'A-F' 'a-f'
}
expect() { # name x y colour what
    local got
    got=$(pixel "$1" "$2" "$3")
    if [[ $got != "$4" ]]; then echo "FAIL: $5: pixel ($2,$3) is $got, expected $4"; exit 1; fi
}
click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click_simulation() { click_at $((8 + 432 + 64)) $((8 + 600 + 12)); }
click_start() { click_at $((8 + 670 + 37)) $((432 + 72 + 12)); }
click_pause() { click_at $((8 + 670 + 37)) $((432 + 112 + 12)); }

# The real view's black band at front position `front` (the bar's rows 38 to 44 at y 112).
bar_row=$((8 + 112 + 40))
