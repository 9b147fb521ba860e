#!/usr/bin/env bash
# Builds the socket.io benchmark in release mode and runs it: our client and Node's own socket.io
# client receive the same bursts from one stand-in server. Prints both rates and their ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build="$here/build/bench"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j8 --target bench_net_socketio >/dev/null
"$here/tests/support/setup_devserver.sh" "$build/devserver"

out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/bench/net_socketio/bench_net_socketio" --benchmark_format=json >"$out" 2>/dev/null
node -e '
const runs = JSON.parse(require("fs").readFileSync(process.argv[1])).benchmarks;
const rate = (client, event) => runs.find((b) => b.name.startsWith(`BM_${client}/${event}/`)).events_per_second;
for (const event of ["GetMegaJackpot", "GetGameData"]) {
  const ours = rate("Quill", event);
  const node = rate("NodeSocketIoClient", event);
  console.log(`${event}: quill SocketIoClient ${Math.round(ours)} events/s, node socket.io-client ` +
    `${Math.round(node)} events/s, ratio (ours / node) ${(ours / node).toFixed(2)}`);
}' "$out"
