#!/usr/bin/env bash
# Builds everything and runs every test; prints ctest's summary.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --tests
preset="${PRESET:-default}"
# The reliability suite (ctest label "reliability") runs under ASan and UBSan in the sanitize
# build when RELIABILITY is set (1: the bounded form, long: the long form), and always in CI.
reliability="${RELIABILITY:-}"
[[ "$reliability" == 0 ]] && reliability=""
[[ "$preset" == ci && -z "$reliability" ]] && reliability=1
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
if [[ -n "$reliability" && "$preset" != sanitize ]]; then
  ctest --preset "$preset" -LE reliability
  echo "test.sh: the reliability suite under ASan and UBSan (build/sanitize)"
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize --target test_reliability amf3_decode_fuzz
  ctest --preset sanitize -L reliability
else
  ctest --preset "$preset"
fi
