#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and quit as a user sees them, timed from outside on one Xvfb (1920x1080, no window
# manager, as on a kiosk or a projector PC):
#   bench/first_frame.sh [BUILD_DIR, default build/release] [REPETITIONS, default 10] [OTHER_BUILD]
# launches the program and an empty Qt Widgets window of the same size (bench/bare_window.cpp)
# one after the other, REPETITIONS times each (and the program of OTHER_BUILD, an earlier build
# to compare with, in the same turn), and prints for each the median time from the
# launch to the map of its window and to its first painted frame (bench/launch_probe.cpp watches
# the screen's pixels), and the program's first frame as a multiple of the empty window's. Each
# start of the program is then ended by Ctrl+Q, and the median time from the key to the window's
# unmap and to the end of the process is printed too. The program's first frame is saved as
# first_frame.png in the build folder, to see what it showed. Runs in the caller's environment
# (a D-Bus session or none); the program in German, as a class in Germany sees it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
repetitions=${2:-10}
other=${3:-}
cmake --build "$build" --target quorvanz bench_bare_window launch_probe >/dev/null

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$display_file")
export LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8

probe=$build/launch_probe
shot=$(mktemp --suffix .ppm)
program=() bare=() earlier=()
for r in $(seq "$repetitions"); do
    if [[ -n $other ]]; then
        earlier+=("$("$probe" --quit -- "$other/quorvanz" 2>/dev/null)")
    fi
    # The window's screen is left empty between launches, so each starts on the same screen.
    program+=("$("$probe" --quit --shot "$shot" -- "$build/quorvanz" 2>/dev/null)")
    bare+=("$("$probe" -- "$build/bench_bare_window" 2>/dev/null)")
    if [[ $r == 1 ]] && command -v convert >/dev/null; then
        convert "$shot" "$build/first_frame.png"
    fi
done
rm -f "$shot"

median() { # FIELD LINES...: the median of the value after FIELD in the lines
    local field=$1
    shift
    printf '%s\n' "$@" | awk -v f="$field" '{ for (i = 1; i < NF; ++i) if ($i == f) print $(i + 1) }' |
        sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
program_frame=$(median frame "${program[@]}")
bare_frame=$(median frame "${bare[@]}")
echo "start-up under Xvfb 1920x1080, $repetitions launches each, alternating (median ms):"
printf '  %-14s map %6.1f   first frame %6.1f   processor time by then %4.0f\n' quorvanz \
    "$(median map "${program[@]}")" "$program_frame" "$(median cpu "${program[@]}")"
if [[ -n $other ]]; then
    printf '  %-14s map %6.1f   first frame %6.1f   processor time by then %4.0f\n' "earlier build" \
        "$(median map "${earlier[@]}")" "$(median frame "${earlier[@]}")" \
        "$(median cpu "${earlier[@]}")"
fi
printf '  %-14s map %6.1f   first frame %6.1f   processor time by then %4.0f\n' "empty window" \
    "$(median map "${bare[@]}")" "$bare_frame" "$(median cpu "${bare[@]}")"
awk -v p="$program_frame" -v b="$bare_frame" \
    'BEGIN { printf "  first frame: %.2f times the empty window'"'"'s\n", p / b }'
if [[ -n $other ]]; then
    awk -v p="$(median frame "${earlier[@]}")" -v b="$bare_frame" \
        'BEGIN { printf "  the earlier build'"'"'s: %.2f times\n", p / b }'
fi
printf '  Ctrl+Q to the window unmapped %.1f ms, to the process ended %.1f ms\n' \
    "$(median unmap "${program[@]}")" "$(median exit "${program[@]}")"
