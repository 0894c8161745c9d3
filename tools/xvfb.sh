# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot script and the end-to-end test: runs the program in a virtual X
# server as a user would see it.
#   start_program_under_xvfb PROGRAM [ARGUMENTS]
#                        sets DISPLAY, program_pid and window (the X window id)
#   zoomed X Y           the window's point of a design point (needs WIDTH and HEIGHT of the
#                        window, as `xdotool getwindowgeometry --shell` sets them)
# The caller's EXIT trap should call stop_program_under_xvfb. The screen is xvfb_screen pixels
# (by default 1016x657: with no window manager the window fills it, and the design area shows
# pixel for pixel at the window's top left corner).

program_pid=""
xvfb_pid=""
xvfb_log=""

start_program_under_xvfb() {
    start_xvfb || return 1
    # German number texts, as a class in Germany sees them. The program shows on this X server,
    # whatever platform the caller's environment names (the soak script's random test runs
    # offscreen).
    LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8 QT_QPA_PLATFORM=xcb "$@" &
    program_pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Sichtbarkeit der Quorvanz$' 2>/dev/null |
            head -n 1 || true)
        [[ -n $window ]] && return 0
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    local status=running
    if ! kill -0 "$program_pid" 2>/dev/null; then
        status=0
        wait "$program_pid" || status=$?
        program_pid=""
    fi
    echo "FAIL: the program's window did not appear (program: $status; X server $DISPLAY:" \
        "$(display_answers && echo answers || echo "does not answer"))" >&2
    sed 's/^/  Xvfb: /' "$xvfb_log" >&2
    return 1
}

# Starts Xvfb on a display it picks itself (it writes the number into the file given), waits
# until the server answers a client, and sets DISPLAY, xvfb_pid and xvfb_log. A busy machine
# may take a while to get there; a server that ends or never answers fails with its own log.
# The server does not reset when its last client leaves: the probe here and the window searches
# come and go before the program connects, and a client that connects while the server resets
# must not be turned away.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    xvfb_log=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1016x657}x24" -nolisten tcp -noreset \
        3>"$display_file" >"$xvfb_log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 300); do
        [[ -s $display_file ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s $display_file ]]; then
        rm -f "$display_file"
        echo "FAIL: Xvfb did not start" >&2
        sed 's/^/  Xvfb: /' "$xvfb_log" >&2
        return 1
    fi
    export DISPLAY=:$(head -n 1 "$display_file")
    rm -f "$display_file"
    for _ in $(seq 300); do
        display_answers && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "FAIL: Xvfb on $DISPLAY does not answer" >&2
    sed 's/^/  Xvfb: /' "$xvfb_log" >&2
    return 1
}
display_answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }

# The window's point of a design point (x y of the design area, 1016 x design_height: 657, or
# 968 with the light-path diagram shown) at the zoom the window shows: the largest k that fits
# the window (or `fixed_zoom` where set and it fits), the design area centred, design pixel x at
# round(k x), ties to even. Prints "x y".
zoomed() {
    awk -v W="$WIDTH" -v H="$HEIGHT" -v x="$1" -v y="$2" -v z="${fixed_zoom:-0}" -v D="${design_height:-657}" '
        function round(v,  f, d) { f = int(v); d = v - f; if (d > 0.5 || (d == 0.5 && f % 2 == 1)) f++; return f }
        BEGIN {
            k = W / 1016; if (H / D < k) k = H / D
            if (k < 0.5) k = 0.5; if (k > 4) k = 4
            if (z > 0 && z < k) k = z
            printf "%d %d\n", int((W - round(k * 1016)) / 2) + round(k * x), int((H - round(k * D)) / 2) + round(k * y)
        }'
}
zoom_of_window() { # prints the k the window shows
    awk -v W="$WIDTH" -v H="$HEIGHT" -v z="${fixed_zoom:-0}" -v D="${design_height:-657}" 'BEGIN {
        k = W / 1016; if (H / D < k) k = H / D; if (k < 0.5) k = 0.5; if (k > 4) k = 4
        if (z > 0 && z < k) k = z; printf "%.4f\n", k }'
}
stop_program_under_xvfb() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_log ]]; then rm -f "$xvfb_log"; fi
    program_pid="" xvfb_pid="" xvfb_log=""
    return 0
}
