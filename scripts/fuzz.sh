#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# in build/fuzz and runs them (docs/fuzzing.md):
#   scripts/fuzz.sh [seconds-per-target] [target...]   fuzz each target (all when none is named), 60 s by default
#   scripts/fuzz.sh --smoke                             run each target once over its seeds, as CTest tests
# A target's corpus grows in build/fuzz/corpus/<target>, seeded from fuzz/seeds/<target>; what it finds
# (crash-*, timeout-*, oom-* inputs) lands in build/fuzz/findings/<target>/ and the run goes on.
# QUILL_FUZZ_WORKERS (1 by default) is the number of processes each target runs in;
# QUILL_FUZZ_MAX_LEN, when set, is the longest input tried (libFuzzer's own limit otherwise).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"

build="$here/build/fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILL_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ "${1:-}" = --smoke ]; then
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -L fuzz
  exit
fi

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(ls "$here/fuzz/seeds")
fi
workers=${QUILL_FUZZ_WORKERS:-1}

summary=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  cp -n "$here/fuzz/seeds/$target"/* "$corpus"/
  echo "fuzzing $target for ${seconds}s in $workers process(es); log in $log" >&2
  # Fork mode keeps fuzzing after a finding; -timeout makes an input that hangs a finding too.
  "$build/fuzz/$target" "$corpus" -dict="$here/fuzz/json.dict" -max_total_time="$seconds" \
    ${QUILL_FUZZ_MAX_LEN:+-max_len="$QUILL_FUZZ_MAX_LEN"} -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" >"$log" 2>&1 || true
  stats=$(grep -E '^#[0-9]+: cov:' "$log" | tail -n 1 || true)
  found=$(find "$findings" -type f | wc -l)
  summary+=("$target: ${stats:-no statistics (see the log)}; findings in $findings: $found")
done
printf '%s\n' "${summary[@]}"
