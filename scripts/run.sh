#!/usr/bin/env bash
# Builds the game and runs it headless against the stand-in server, printing what the player sees.
# The server starts on a free loopback port (certificates made when missing) and stops when the
# game ends. Arguments go to the game.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build/release"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target quillamor

state="$build/devserver"
"$here/devserver/make-certs.sh" "$state/certs"
rm -f "$state/port"
node "$here/devserver/src/main.js" --certs "$state/certs" --port 0 --port-file "$state/port" >"$state/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 300); do
  [ -s "$state/port" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$state/server.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$state/port" ] || { echo "the stand-in server did not start; see $state/server.log" >&2; exit 1; }
echo "stand-in server on port $(cat "$state/port"), log in $state/server.log" >&2

"$build/app/quillamor" --server-url "https://127.0.0.1:$(cat "$state/port")" --ca-file "$state/certs/ca.pem" "$@"
