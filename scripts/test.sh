#!/usr/bin/env bash
# Builds Tonvex and runs every test, then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test once more. With CI=true warnings are errors and
# each test program also runs whole once, in a random order.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test

werror=OFF shuffle=OFF
if [ "${CI:-}" = "true" ]; then werror=ON shuffle=ON; fi
jobs=$(nproc)

run_suite() {
    local preset=$1
    echo "== $preset: configure and build"
    cmake --preset "$preset" -DTONVEX_WERROR=$werror -DTONVEX_SHUFFLE_TESTS=$shuffle >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    echo "== $preset: tests"
    ctest --preset "$preset" -j "$jobs"
}

run_suite default
run_suite asan
echo "All tests passed (default and sanitizer builds)."
