#!/usr/bin/env bash
# The good-ending play-through (assets/scripts/goodend.txt, whatever it plays now) headless and
# without snapshots: user + system CPU time and peak resident memory of the whole process, the
# median of a few runs. A line "# save: FILE" in the script places FILE as the save first, as
# ctest does. Goals: at most 3 s of CPU, at most 30 MB resident.
# Usage: scripts/bench-playthrough.sh [path/to/emberlorn] [runs] [script]
set -euo pipefail
bin="$(realpath "${1:-build/release/app/emberlorn}")"
runs="${2:-5}"
script="$(realpath "${3:-assets/scripts/goodend.txt}")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The script less its snapshots: drawing PNGs is not play.
grep -vE '^[[:space:]]*snapshot[[:space:]]' "$script" > "$work/play.txt"
save=$(sed -nE 's/^# save: *//p' "$script" | head -n 1)
cpu=() rss=()
for _ in $(seq "$runs"); do
  rm -rf "$work/data" "$work/dataKavenhall"
  if [ -n "$save" ]; then
    mkdir -p "$work/dataKavenhall/save"
    cp "$(dirname "$script")/$save" "$work/dataKavenhall/save/ostrel.sav"
  fi
  /usr/bin/time -f "%U %S %M" -o "$work/time" \
    "$bin" --headless --script "$work/play.txt" --storage "$work/data" > "$work/log" 2>&1 ||
    { tail -n 5 "$work/log"; echo "bench-playthrough: the script failed" >&2; exit 1; }
  read -r user sys kb < "$work/time"
  cpu+=("$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f", u + s }')")
  rss+=("$kb")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
frames=$(sed -nE 's/^script finished after ([0-9]+) frames.*/\1/p' "$work/log")
echo "play-through $(basename "$script") (${frames:-?} frames): median of $runs runs" \
     "$(median "${cpu[@]}") s of CPU (goal 3 s), peak resident $(awk -v k="$(median "${rss[@]}")" 'BEGIN { printf "%.1f", k / 1024 }') MB (goal 30 MB)," \
     "load $(cut -d' ' -f1 /proc/loadavg)"
