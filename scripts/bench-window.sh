#!/usr/bin/env bash
# Measures the game's window under Xvfb at 3x: the title at rest for 60 s (the share of one core
# it used: user + system time over wall time, after a second to settle), then the peak resident
# memory over the window test (tests/window/window_input_test.sh at 3x: title, new game, the
# first room, the quit prompt). Goals: at most 5 % of a core, at most 60 MB.
# Usage: scripts/bench-window.sh [path/to/emberlorn] [seconds]   (needs xvfb-run, xdotool, xwd, node)
set -euo pipefail
bin="$(realpath "${1:-build/release/app/emberlorn}")"
seconds="${2:-60}"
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
  printf "idle title at 3x: %.1f %% of a core (goal 5 %%), peak resident at rest %.1f MB\n",
         100 * t / hz / (ns / 1e9), kb / 1024 }'
INNER
chmod +x "$work/measure.sh"
xvfb-run -a -s "-screen 0 1600x1200x24" "$work/measure.sh" "$bin" "$seconds" "$work"
grep -E "^sdl:|^audio:" "$work/log" || true
here="$(cd "$(dirname "$0")/.." && pwd)"
kb=$(WINDOW_SCALE=3 "$here/tests/window/window_input_test.sh" "$bin" | sed -nE 's/^peak resident: ([0-9]+) kB/\1/p')
[ -n "$kb" ] || { echo "bench-window: the window test at 3x failed" >&2; exit 1; }
awk -v kb="$kb" 'BEGIN { printf "window test at 3x: peak resident %.1f MB (goal 60 MB)\n", kb / 1024 }'
