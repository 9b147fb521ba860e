#!/usr/bin/env bash
# Builds the game and runs it headless, printing what the player sees.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quillamor
exec "$build/app/quillamor" "$@"
