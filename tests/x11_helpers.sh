# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that drive the real program under Xvfb: the program started in its own
# Xvfb (open_program), screenshots and pixel checks in the window's own coordinates or at design
# points, and clicks on the controls by their place in the layout, wherever the zoom puts them.
# The caller's EXIT trap should call stop_program_under_xvfb (program_test sets such a trap).
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xvfb.sh"
shots=${shots:-$(mktemp -d)}
mkdir -p "$shots"

# The start of a test called as NAME PROGRAM [SCREENSHOT_DIR]: sets program, and shots where a
# folder is given (else the screenshots go to a new one), and stops the program and its X server
# when the script ends.
program_test() {
    program=$1
    if [[ -n ${2:-} ]]; then
        shots=$2
        mkdir -p "$shots"
    fi
    trap stop_program_under_xvfb EXIT
}

# Ctrl+Q to the program, which must end within 30 s (a busy machine with a sanitizer build takes
# that long; it ends within a second here) and with status 0; its X server is stopped too.
# NAME says in a failure which case it was.
quit_by_ctrl_q() { # NAME
    xdotool key ctrl+q
    for _ in $(seq 300); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "FAIL ($1): the program did not end within 30 s of Ctrl+Q"
        exit 1
    fi
    local status=0
    wait "$program_pid" || status=$?
    program_pid=""
    stop_program_under_xvfb
    if [[ $status != 0 ]]; then echo "FAIL ($1): the program ended with status $status"; exit 1; fi
}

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
# The same by design points, wherever the zoom puts them (at k = 1 in a window of the design
# size, the design point is the window's point).
click_design() { local p; p=$(zoomed "$1" "$2"); click_at "${p% *}" "${p#* }"; }
expect_design() { # name design-x design-y colour what
    local p
    p=$(zoomed "$2" "$3")
    expect "$1" "${p% *}" "${p#* }" "$4" "$5"
}
pixel_design() { local p; p=$(zoomed "$2" "$3"); pixel "$1" "${p% *}" "${p#* }"; }
click_simulation() { click_design $((8 + 432 + 64)) $((8 + 600 + 12)); }
click_start() { click_design $((8 + 670 + 37)) $((432 + 72 + 12)); }
click_pause() { click_design $((8 + 670 + 37)) $((432 + 112 + 12)); }

# The real view's black band at front position `front` (the bar's rows 38 to 44 at y 112).
bar_row=$((8 + 112 + 40))
