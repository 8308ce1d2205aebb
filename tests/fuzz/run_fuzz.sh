#!/usr/bin/env bash
# Runs a libFuzzer target over its corpus: 20,000 runs or 30 s by default, 1,000,000 runs
# without a time limit when RELIABILITY=long.
# run_fuzz.sh TARGET ARTIFACT_PREFIX CORPUS_DIR...
set -euo pipefail
target="$1" artifacts="$2"
shift 2
runs=20000 seconds=30
if [[ "${RELIABILITY:-}" == long ]]; then
  runs=1000000 seconds=0
fi
exec "$target" -runs="$runs" -max_total_time="$seconds" -max_len=8192 -artifact_prefix="$artifacts" "$@"
