#!/usr/bin/env bash
# A player's first minute in the real window under Xvfb at 2x, driven by synthetic pointer and key
# events (xdotool): the title, New game, skip the intro, the first dialogue, a press on the room's
# right arrow dragged out of the window, let go there and brought back (the arrow is no longer
# held and the view stays), the room's arrows, Escape for the quit prompt, its cancel button,
# Escape again and OK, which ends the game.
# After each step the window is captured (xwd) and compared with the headless snapshots of the
# same step scaled 2x nearest-neighbour (tests/window/pixels.js): this checks the SDL platform's
# scaling, letterboxing, pointer mapping and Back key, not only the headless ones.
# Each step waits for the game's log line or for the window to show the step's picture (polled,
# with a deadline), never on a sleep alone.
# Usage: window_input_test.sh EMBERLORN. Exit 77 (skipped) when Xvfb cannot run.
# WINDOW_SCALE=3 runs it at 3x (scripts/bench-window.sh uses it for the peak memory).
set -euo pipefail
bin="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing: skipped"; exit 77; }
for tool in xdotool xwd node; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh --tests)"; exit 1; }
done
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
work=$(mktemp -d)
trap '[ -n "${KEEP_WORK:-}" ] && echo "kept $work" || rm -rf "$work"' EXIT

# The steps: a name, then the input that leads to it (stage coordinates, or "back"; "-" for none),
# a tap unless the fourth word is "dragout": a press there, a move out of the window to the right
# (stage x 540), the release there, then the pointer back where it was pressed.
# The intro is an animation, so its step only waits until the title is gone.
steps=(
  "title -"
  "intro 360 121"
  "dialogue 430 20"
  "dialogue2 240 250"
  "dialogue3 240 250"
  "room 240 250"
  "dragged 460 160 dragout"
  "right 460 160"
  "left 20 160"
  "prompt back"
  "cancelled 310 208"
  "prompt2 back"
)

# The same steps headless: each input, then a snapshot after 36 frames and another 12 later.
{
  for s in "${steps[@]}"; do
    read -r name a b kind <<< "$s"
    case "$a" in
      -) echo "tick 48" ;;
      back) echo "back" ; echo "tick 35" ;;
      *) if [ "${kind:-}" = dragout ]; then
           echo "press $a $b"; echo "move 540 $b"; echo "release 540 $b"; echo "move $a $b"; echo "tick 32"
         else
           echo "press $a $b"; echo "release $a $b"; echo "tick 34"
         fi ;;
    esac
    echo "snapshot $work/$name.a.png"
    echo "tick 12"
    echo "snapshot $work/$name.b.png"
  done
} > "$work/steps.txt"
"$bin" --headless --script "$work/steps.txt" --storage "$work/headless/" > "$work/headless.log" 2>&1 ||
  { cat "$work/headless.log"; echo "FAIL: the headless run of the steps failed"; exit 1; }

cat > "$work/drive.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
bin="$1" work="$2" here="$3" scale="$4"; shift 4
fail() { echo "FAIL: $*"; kill -TERM "$pid" 2>/dev/null; exit 1; }
# Waits (polling, at most 60 s) until COMMAND succeeds.
until_true() {
  local deadline=$((SECONDS + 60))
  until "$@"; do (( SECONDS < deadline )) || return 1; sleep 0.2; done
}
logged() { grep -qF -- "$1" "$work/log"; }
matches() {
  xwd -silent -id "$wid" > "$work/window.xwd" 2>/dev/null &&
    node "$here/pixels.js" "$work/window.xwd" "$scale" "$work/$1.a.png" "$work/$1.b.png" > "$work/pixels.out"
}
"$bin" --scale "$scale" --storage "$work/window/" 2> "$work/log" &
pid=$!
until_true logged "document class started" || fail "the game did not start"
wid=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
[ -n "$wid" ] || fail "no window of the game"
size=$(xdotool getwindowgeometry "$wid" | sed -nE 's/.*Geometry: ([0-9]+x[0-9]+).*/\1/p')
[ "$size" = "$((480 * scale))x$((320 * scale))" ] || fail "the window is $size at ${scale}x"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
for s in "$@"; do
  read -r name a b kind <<< "$s"
  case "$a" in
    -) ;;
    back) xdotool key --clearmodifiers Escape ;;
    *) xdotool mousemove --window "$wid" $((a * scale)) $((b * scale)) mousedown 1
       sleep 0.1
       if [ "${kind:-}" = dragout ]; then
         xdotool mousemove --window "$wid" $((540 * scale)) $((b * scale))
         sleep 0.1
         xdotool mouseup 1
         sleep 0.1
         xdotool mousemove --window "$wid" $((a * scale)) $((b * scale))
       else
         xdotool mouseup 1
       fi ;;
  esac
  if [ "$name" = intro ]; then
    until_true bash -c "! { xwd -silent -id $wid > '$work/window.xwd' && node '$here/pixels.js' '$work/window.xwd' $scale '$work/title.a.png' '$work/title.b.png' >/dev/null; }" ||
      fail "step intro: the title stays after New game"
    echo "step intro: the title is gone"
    continue
  fi
  if until_true matches "$name"; then
    echo "step $name: $(cat "$work/pixels.out")"
  else
    cp "$work/window.xwd" "$work/failed-$name.xwd" 2>/dev/null
    fail "step $name: the window does not show the headless snapshot: $(cat "$work/pixels.out" 2>/dev/null)"
  fi
done
echo "peak resident: $(awk '/VmHWM/ {print $2}' "/proc/$pid/status") kB"
# OK on the quit prompt ends the game.
xdotool mousemove --window "$wid" $((170 * scale)) $((208 * scale)) mousedown 1
sleep 0.1
xdotool mouseup 1
until_true bash -c "! kill -0 $pid 2>/dev/null" || fail "OK on the quit prompt did not end the game"
wait "$pid"; status=$?
[ "$status" -eq 0 ] || fail "the game ended with status $status"
logged "sdl: exit requested" || fail "no closing line in the log"
echo "PASS"
INNER
chmod +x "$work/drive.sh"
# Xvfb may be missing pieces or refuse to start here: that skips the test.
if ! xvfb-run -a -s "-screen 0 1280x800x24" true 2>/dev/null; then echo "Xvfb cannot run: skipped"; exit 77; fi
status=0
xvfb-run -a -s "-screen 0 1600x1200x24" "$work/drive.sh" "$bin" "$work" "$here" "${WINDOW_SCALE:-2}" "${steps[@]}" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the game's log"; cat "$work/log"
fi
exit "$status"
