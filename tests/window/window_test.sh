#!/usr/bin/env bash
# The game in a window under Xvfb on a small screen: a scale too large for the screen opens a
# window that fits it; standard error holds only the game's own lines (no sound library noise
# when there is no sound device); no GPU driver is loaded; at rest the stage is drawn far less
# often than frames run. Then window_input_test.sh drives the window as a player does.
# Usage: window_test.sh EMBERLORN. Exit 77 (skipped) without xvfb-run.
set -euo pipefail
bin="$1"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
# Under the sanitizers: no list of the leak suppressions used, which is not the game's output.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
"$1" --scale 4 --storage "$2/data" 2> "$2/log" &
pid=$!
sleep 6
cat "/proc/$pid/maps" > "$2/maps"
kill -TERM "$pid"
wait "$pid"
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 800x600x24" "$work/run.sh" "$bin" "$work"
log="$work/log"
cat "$log"
fail() { echo "FAIL: $*"; exit 1; }

grep -q "window 800x533" "$log" || fail "the window does not fit the 800x600 screen"
# Every line is the game's own trace: nothing a library writes (sound servers, X, GL, GTK,
# fontconfig, SDL itself).
if grep -E '^(ALSA lib|Xlib|X Error|Gtk|Gdk|GLib|\(process:|Fontconfig|libEGL|libGL|MESA|Mesa|pulse|Jack|jack|Cannot connect to server|SDL:|sndio|OSS)' "$log"; then
  fail "lines above are not the game's own"
fi
if grep -E 'libGL|libEGL|_dri\.so|swrast' "$work/maps"; then
  fail "a GPU driver is loaded: the window should be drawn without one"
fi
read -r drawings frames < <(sed -nE 's/.*\(([0-9]+) drawings in ([0-9]+) frames\).*/\1 \2/p' "$log")
[ -n "${frames:-}" ] || fail "no count of drawings"
(( frames >= 48 )) || fail "only $frames frames ran"
(( drawings * 2 <= frames )) || fail "$drawings drawings in $frames frames: the stage is drawn when nothing changed"
echo "PASS: $drawings drawings in $frames frames"
# Then a player's first minute in the window, driven by synthetic input.
exec "$(dirname "$0")/window_input_test.sh" "$bin"
