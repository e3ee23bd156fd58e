#!/usr/bin/env bash
# Builds Tonvex and runs every test, runs clang-tidy, then builds again with AddressSanitizer and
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

# The checks of .clang-tidy over every source of the build (tests too); any warning fails.
run_tidy() {
    echo "== clang-tidy"
    local log=build/default/clang-tidy.log
    # -Wno-unknown-warning-option: GCC-only warnings named in pragmas mean nothing to clang.
    if ! run-clang-tidy -p build/default -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
        "$PWD/(src|apps|tools|bench|tests)/" >"$log" 2>&1; then
        grep -E "(warning|error): " "$log" | sort -u
        echo "clang-tidy found the problems above (whole output: $log)"
        return 1
    fi
}

run_suite default
run_tidy
run_suite asan
echo "All tests passed (default and sanitizer builds, clang-tidy)."
