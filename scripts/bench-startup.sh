#!/usr/bin/env bash
# Times the game from start to its first drawn frame (headless, one tick, one PNG), 10 runs.
# Goal: under 200 ms. Usage: scripts/bench-startup.sh [path/to/emberlorn]
set -euo pipefail
bin="${1:-build/release/app/emberlorn}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'tick 1\n' > "$work/one.txt"
best=999999
for _ in $(seq 10); do
  start=$(date +%s%N)
  "$bin" --headless --script "$work/one.txt" --snapshot "$work/first.png" --storage "$work/data" 2>/dev/null
  ms=$(( ($(date +%s%N) - start) / 1000000 ))
  (( ms < best )) && best=$ms
done
echo "start to first drawn frame: best of 10 runs ${best} ms (goal 200 ms)"
