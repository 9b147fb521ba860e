#!/usr/bin/env bash
# Builds the HTTP benchmark in release mode, starts one stand-in server, and measures requests per
# second on one kept-alive connection with our client and with Node's, against that server.
# Prints both rates and their ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build="$here/build/bench"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j8 --target bench_net_http >/dev/null
state="$build/devserver"
"$here/tests/support/setup_devserver.sh" "$state"

work=$(mktemp -d)
node "$here/devserver/src/main.js" --quiet --certs "$state/certs" --port 0 --port-file "$work/port" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
base="https://127.0.0.1:$(cat "$work/port")"

QUILL_BENCH_BASE_URL="$base" QUILL_BENCH_CA_FILE="$state/certs/ca.pem" \
  "$build/bench/net_http/bench_net_http" --benchmark_format=json >"$work/ours.json"
ours=$(node -e 'const r=JSON.parse(require("fs").readFileSync(process.argv[1])).benchmarks[0];console.log(Math.round(r.items_per_second))' "$work/ours.json")
theirs=$(node "$here/bench/net_http/node_client.js" "$base" "$state/certs/ca.pem" 2 | sed 's/.*: //')

echo "quill HttpClient requests/s: $ours"
echo "node https requests/s:       $theirs"
node -e 'console.log(`ratio (ours / node): ${(process.argv[1] / process.argv[2]).toFixed(2)}`)' "$ours" "$theirs"
