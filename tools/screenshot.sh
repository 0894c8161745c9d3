#!/usr/bin/env bash
# Starts the program under Xvfb, clicks "Simulation" to show the simulation panel, and saves a
# screenshot of the window:  tools/screenshot.sh [PROGRAM] [OUTPUT.png]
# Needs xvfb, xdotool and imagemagick (all in tools/packages.txt).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$root/build/release/quorvanz}
output=${2:-$root/docs/screenshot.png}

# Xvfb picks a free display itself and writes its number into the file given.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1400x1200x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
program_pid=""
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -f "$display_file"
    return 0
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
[[ -s $display_file ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$display_file")

# German number texts, as a class in Germany sees them.
LC_ALL= LC_NUMERIC= LANG=de_DE.UTF-8 "$program" &
program_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Sichtbarkeit der Quorvanz$' 2>/dev/null | head -n 1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "the program's window did not appear" >&2; exit 1; }
sleep 0.5

# "Simulation" lies on the info screen at (8 + 432 + 64, 8 + 600 + 12) in the window.
xdotool mousemove --window "$window" 504 620 click 1
sleep 0.3
# Choose the rocket, then drag the position slider's thumb so the observer line cuts it.
xdotool mousemove --window "$window" 130 548 click 1
xdotool mousemove --window "$window" 418 462 mousedown 1 mousemove --window "$window" 650 462 \
    mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$output")"
import -window root -crop "1016x657+${X}+${Y}" +repage "$output"
echo "saved $output"
