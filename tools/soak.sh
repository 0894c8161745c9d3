#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A longer run of the random user-action test under the sanitizers: new seeds one after another
# until SECONDS (default 600) have passed, with BUSY processes of its own beside it (default 0;
# a classroom PC is rarely idle). Each seed is printed; a failing one can be re-run alone with
# QUORVANZ_SEED=N build/test/tests/random_tests. Then, if STRESS_RUNS is above 0 (default 30),
# tools/stress.sh: the real program under Xvfb with busy processes, screenshots after every step.
#   tools/soak.sh [SECONDS] [BUSY]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh" test "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DQUORVANZ_SANITIZE=ON >/dev/null
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
budget=${1:-600}
busy=${2:-0}
busy_pids=()
trap 'for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
for _ in $(seq "$busy"); do
    (while :; do :; done) &
    busy_pids+=($!)
done
end=$((SECONDS + budget))
while ((SECONDS < end)); do
    left=$((end - SECONDS))
    # Offscreen for the random test alone: the stress script below runs under its own Xvfb.
    QT_QPA_PLATFORM=offscreen QUORVANZ_SECONDS=$((left < 60 ? left : 60)) \
        QUORVANZ_ACTIONS=1000000 "$root/build/test/tests/random_tests" --gtest_brief=1 |
        grep -E 'seed|FAILED|Failure'
done
for pid in "${busy_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
if ((${STRESS_RUNS:-30} > 0)); then
    "$root/tools/stress.sh" "${STRESS_RUNS:-30}" 4
fi
