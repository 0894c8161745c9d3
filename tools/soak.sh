#!/usr/bin/env bash
# A longer run of the random user-action test under the sanitizers: new seeds one after another
# until SECONDS (default 600) have passed. Each seed is printed; a failing one can be re-run
# alone with QUORVANZ_SEED=N build/test/tests/random_tests.
#   tools/soak.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh" "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DQUORVANZ_SANITIZE=ON >/dev/null
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
budget=${1:-600}
end=$((SECONDS + budget))
while ((SECONDS < end)); do
    left=$((end - SECONDS))
    QUORVANZ_SECONDS=$((left < 60 ? left : 60)) QUORVANZ_ACTIONS=1000000 \
        "$root/build/test/tests/random_tests" --gtest_brief=1 | grep -E 'seed|FAILED|Failure'
done
