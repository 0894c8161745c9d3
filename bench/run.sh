#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmark under Xvfb (a real X server, with a 1920x1080 screen as a projector has it)
# and on the offscreen platform, from a release build, then the start-up and the quit from outside
# (bench/first_frame.sh):  bench/run.sh [repetitions]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh" test "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    >/dev/null
cmake --build "$root/build/release" --target bench_quorvanz >/dev/null
bench=$root/build/release/bench_quorvanz
repetitions=${1:-5}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb "$bench" "$repetitions"
QT_QPA_PLATFORM=offscreen "$bench" "$repetitions"
# Start-up and quit timed from outside, against an empty Qt window.
"$root/bench/first_frame.sh" "$root/build/release" "$((repetitions * 2))"
