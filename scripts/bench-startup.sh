#!/usr/bin/env bash
# Times the game from start to its first drawn frame (headless, one tick, one PNG), 11 runs,
# and reports the median with the fastest and slowest run.
# Goal: a median under 200 ms. Usage: scripts/bench-startup.sh [path/to/emberlorn]
set -euo pipefail
bin="${1:-build/release/app/emberlorn}"
runs=11
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'tick 1\n' > "$work/one.txt"
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$bin" --headless --script "$work/one.txt" --snapshot "$work/first.png" --storage "$work/data" 2>/dev/null
  times+=($(( ($(date +%s%N) - start) / 1000000 )))
done
mapfile -t sorted < <(printf '%s\n' "${times[@]}" | sort -n)
echo "start to first drawn frame: median of $runs runs ${sorted[$((runs / 2))]} ms" \
     "(fastest ${sorted[0]} ms, slowest ${sorted[$((runs - 1))]} ms; goal 200 ms)"
