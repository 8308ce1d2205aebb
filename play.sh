#!/usr/bin/env bash
# Builds the game and starts it in a window. With no display, says how to run it headless.
# Extra arguments go to the game, e.g. ./play.sh --headless --script run.txt --snapshot out.png
# Paths in them are taken from the folder play.sh is called from. PRESET picks the build
# (default: "default").
set -euo pipefail
repo="$(cd "$(dirname "$0")" && pwd)"
preset="${PRESET:-default}"
(
  cd "$repo"
  scripts/deps.sh
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target emberlorn
)
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run the game headless instead:"
  echo "  $0 --headless --script $repo/assets/scripts/title.txt --snapshot title.png"
  exit 0
fi
exec "$repo/build/$preset/app/emberlorn" "$@"
