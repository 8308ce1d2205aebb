#!/usr/bin/env bash
# Builds the game and starts it in a window. With no display, says how to run it headless.
# Extra arguments go to the game, e.g. ./play.sh --headless --script run.txt --snapshot out.png
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target emberlorn
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found. Run the game headless instead:"
  echo "  ./play.sh --headless --script assets/scripts/title.txt --snapshot title.png"
  exit 0
fi
exec build/default/app/emberlorn "$@"
