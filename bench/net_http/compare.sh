#!/usr/bin/env bash
# Builds the HTTP benchmark in release mode, starts one stand-in server, and measures requests per
# second on one kept-alive connection with our client and with Node's, against that server.
# Prints both rates and their ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build="$here/build/bench"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j8 --target bench_net_http >/dev/null
source "$here/scripts/devserver.sh"
start_devserver "$build/devserver" --quiet

ours=$(QUILL_BENCH_BASE_URL="$DEVSERVER_URL" QUILL_BENCH_CA_FILE="$DEVSERVER_CA" \
  "$build/bench/net_http/bench_net_http" --benchmark_format=json |
  node -e 'const r=JSON.parse(require("fs").readFileSync(0)).benchmarks[0];console.log(Math.round(r.items_per_second))')
theirs=$(node "$here/bench/net_http/node_client.js" "$DEVSERVER_URL" "$DEVSERVER_CA" 2 | sed 's/.*: //')

echo "quill HttpClient requests/s: $ours"
echo "node https requests/s:       $theirs"
node -e 'console.log(`ratio (ours / node): ${(process.argv[1] / process.argv[2]).toFixed(2)}`)' "$ours" "$theirs"
