#!/usr/bin/env bash
# Measures the game's window at rest: the title shown at 3x under Xvfb for a few seconds, then
# the share of one core it used (user + system time over wall time, after a second to settle)
# and its peak resident memory. Goals: at most 5 % of a core, at most 60 MB.
# Usage: scripts/bench-window.sh [path/to/emberlorn] [seconds]   (needs xvfb-run)
set -euo pipefail
bin="$(realpath "${1:-build/release/app/emberlorn}")"
seconds="${2:-10}"
command -v xvfb-run >/dev/null || { echo "bench-window: xvfb-run is missing (apt-get install xvfb)" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/measure.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
bin="$1" seconds="$2" work="$3"
"$bin" --scale 3 --storage "$work/data" 2> "$work/log" &
pid=$!
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep 1
t0=$(ticks); s0=$(date +%s%N)
sleep "$seconds"
t1=$(ticks); s1=$(date +%s%N)
hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill -TERM "$pid"; wait "$pid" || true
hz=$(getconf CLK_TCK)
awk -v t="$((t1 - t0))" -v hz="$hz" -v ns="$((s1 - s0))" -v kb="$hwm" 'BEGIN {
  printf "idle title at 3x: %.1f %% of a core (goal 5 %%), peak resident %.1f MB (goal 60 MB)\n",
         100 * t / hz / (ns / 1e9), kb / 1024 }'
INNER
chmod +x "$work/measure.sh"
xvfb-run -a -s "-screen 0 1600x1200x24" "$work/measure.sh" "$bin" "$seconds" "$work"
grep -E "^sdl:|^audio:" "$work/log" || true
