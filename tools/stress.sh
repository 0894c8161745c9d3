#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under Xvfb with busy processes of its own beside it: RUNS runs (default 30),
# each followed by Info, Simulation and Reset, with a screenshot after every step compared with
# what the program must show then (the object at the end mark or at the start, the info page).
# Prints every stale frame and the count; exits 1 if there was one. The screen is 1016x657 (the
# window at k = 1) unless SCREEN says otherwise; the program gets OPTIONS (say --fullscreen).
#   tools/stress.sh [RUNS] [BUSY PROCESSES, default 4] [SCREEN, e.g. 1920x1080] [OPTIONS...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-30}
busy=${2:-4}
screen=${3:-1016x657}
shift $(($# < 3 ? $# : 3))
"$root/tools/setup.sh" test "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    >/dev/null
program=$root/build/release/quorvanz

busy_pids=()
stop_all() {
    for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_program_under_xvfb
}
shots=$(mktemp -d)
source "$root/tests/x11_helpers.sh"
trap stop_all EXIT
for _ in $(seq "$busy"); do
    (while :; do :; done) &
    busy_pids+=($!)
done

xvfb_screen=$screen open_program "$program" "$@"
stale=0
# check NAME X COLOUR WHAT: a stale frame is counted, not fatal
check() {
    local got
    shot "$1"
    got=$(pixel_design "$1" "$2" "$bar_row")
    if [[ $got != "$3" ]]; then
        echo "stale frame: $4 (pixel ($2,$bar_row) is $got, expected $3; $shots/$1.png)"
        stale=$((stale + 1))
    fi
}
click_info() { click_design $((8 + 768 + 37)) $((432 + 72 + 12)); }
click_reset() { click_design $((8 + 670 + 37)) $((432 + 152 + 12)); }
at_end=$((8 + 900)) at_start=$((8 + 440)) info_white=$((8 + 10 + 5))

click_simulation
sleep 0.5
for run in $(seq "$runs"); do
    click_start
    sleep 4 # a run lasts 3,15 s at the default pace
    check "run$run-end" $at_end 000000 "run $run: the object at the end mark"
    click_info
    sleep 0.3
    check "run$run-info" $info_white ffffff "run $run: the info page after Info"
    click_simulation
    sleep 0.3
    check "run$run-sim" $at_end 000000 "run $run: the simulation after Simulation"
    click_reset
    sleep 0.3
    check "run$run-reset" $at_start 000000 "run $run: the object at the start after Reset"
done
echo "stress: $runs runs on $screen${*:+ $*} with $busy busy processes beside the program;" \
    "$stale stale frames"
((stale == 0))
