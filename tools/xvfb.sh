# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the screenshot script and the end-to-end test: runs the program in a virtual X
# server as a user would see it.
#   start_program_under_xvfb PROGRAM [ARGUMENTS]
#                        sets DISPLAY, program_pid and window (the X window id)
# The caller's EXIT trap should call stop_program_under_xvfb. The screen is xvfb_screen pixels
# (by default 1016x657: with no window manager the window fills it, and the design area shows
# pixel for pixel at the window's top left corner).

program_pid=""
xvfb_pid=""

start_program_under_xvfb() {
    # Xvfb picks a free display itself and writes its number into the file given.
    local display_file
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1016x657}x24" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
    [[ -s $display_file ]] || { echo "FAIL: Xvfb did not start" >&2; return 1; }
    export DISPLAY=:$(head -n 1 "$display_file")
    rm -f "$display_file"

    # German number texts, as a class in Germany sees them.
    LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8 "$@" &
    program_pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^Sichtbarkeit der Quorvanz$' 2>/dev/null |
            head -n 1 || true)
        [[ -n $window ]] && return 0
        sleep 0.1
    done
    echo "FAIL: the program's window did not appear" >&2
    return 1
}

stop_program_under_xvfb() {
    if [[ -n $program_pid ]]; then kill "$program_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    program_pid="" xvfb_pid=""
    return 0
}
