#!/usr/bin/env bash
# Times the game from start to the title drawn, as whole processes: headless (one tick and a PNG
# of the stage) and windowed under Xvfb (to the first frame shown in the window, read from the
# log).
# Each run is paired with a run of `sleep 1` right before it; the figure is the median over the
# runs of (game run - (sleep run - 1 s)), so a machine slowed by other work or a slow process
# start counts less. Goal: a median of at most 100 ms in each form. Each figure is printed with
# the goal and the load average when it was taken (figures above a load of 2 are inflated).
# Usage: scripts/bench-startup.sh [path/to/emberlorn] [runs]   (windowed needs xvfb-run)
set -euo pipefail
bin="$(realpath "${1:-build/release/app/emberlorn}")"
runs="${2:-20}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'tick 1\n' > "$work/one.txt"
now() { date +%s%N; }
ms() { echo $(( $1 / 1000000 )); }
load() { cut -d' ' -f1 /proc/loadavg; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
pairedSleep() { local t0; t0=$(now); sleep 1; echo $(( $(now) - t0 - 1000000000 )); }

headless() {
  local out=() i
  for i in $(seq "$runs"); do
    local overhead t0
    overhead=$(pairedSleep)
    rm -rf "$work/data" "$work/dataKavenhall"
    t0=$(now)
    "$bin" --headless --script "$work/one.txt" --snapshot "$work/first.png" --storage "$work/data" 2>/dev/null
    out+=("$(ms $(( $(now) - t0 - overhead )))")
  done
  echo "start to title drawn, headless: median of $runs paired runs $(median "${out[@]}") ms" \
       "(runs: $(printf '%s\n' "${out[@]}" | sort -n | tr '\n' ' ')) goal 100 ms, load $(load)"
}

# Inside Xvfb: starts the game, waits for its log to say it draws the stage, ends it.
cat > "$work/windowed.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
bin="$1" runs="$2" work="$3"
now() { date +%s%N; }
for i in $(seq "$runs"); do
  t0=$(now); sleep 1; overhead=$(( $(now) - t0 - 1000000000 ))
  rm -rf "$work/data" "$work/dataKavenhall"; : > "$work/log"
  t0=$(now)
  "$bin" --scale 2 --storage "$work/data" 2> "$work/log" &
  pid=$!
  until grep -q "^sdl: first frame shown" "$work/log"; do sleep 0.002; done
  t1=$(now)
  kill -TERM "$pid"; wait "$pid" || true
  echo $(( (t1 - t0 - overhead) / 1000000 ))
done
INNER
chmod +x "$work/windowed.sh"

windowed() {
  command -v xvfb-run >/dev/null || { echo "start to title drawn, windowed: skipped (no xvfb-run)"; return; }
  mapfile -t out < <(xvfb-run -a -s "-screen 0 1280x800x24" "$work/windowed.sh" "$bin" "$runs" "$work")
  echo "start to the first frame, windowed at 2x: median of $runs paired runs $(median "${out[@]}") ms" \
       "(runs: $(printf '%s\n' "${out[@]}" | sort -n | tr '\n' ' ')) goal 100 ms, load $(load)"
}

headless
windowed
