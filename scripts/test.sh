#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test;
# also builds the game as the run command does (optimised), which links and warns differently,
# and the fuzz targets (clang), each run once over its seeds.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build/sanitize"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILL_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

release="$here/build/release"
cmake -S "$here" -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$release" -j "$(nproc)" --target quillamor

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$here/scripts/fuzz.sh" --smoke
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
