#!/usr/bin/env bash
# Builds everything and runs every test; prints ctest's summary.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh --tests
preset="${PRESET:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
