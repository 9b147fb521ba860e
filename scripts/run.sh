#!/usr/bin/env bash
# Builds the game and plays it against the stand-in server: in a window with sound when a display
# is there, else headless, printing what the player sees (`--display window|headless` chooses).
# The server starts on a free loopback port (certificates made when missing) and stops when the
# game ends. Arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quillamor quill_demo_bundles

source "$here/scripts/devserver.sh"
# The lobby gets the seeded notices as soon as it joins the realtime channel (the run steps frames
# faster than real time, so a later push would miss the lobby).
start_devserver "$build/devserver" --json-dir "$build/json" --lobby-notices-after-ms 0
echo "stand-in server at $DEVSERVER_URL, log in $build/devserver/server.log" >&2
# The run's first spin wins (three fives on the top line), so its coins are seen flying to the
# coin box; the later spins draw from the server's seeded reels.
curl -fsS --cacert "$DEVSERVER_CA" -X POST -H 'Content-Type: application/json' \
  -d '{"reels":[["5","1","2"],["5","3","4"],["5","6","1"],["2","3","4"],["6","1","2"]]}' \
  "$DEVSERVER_URL/_control/spin/reels" >/dev/null

"$build/app/quillamor" --server-url "$DEVSERVER_URL" --ca-file "$DEVSERVER_CA" "$@"
