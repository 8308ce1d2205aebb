#!/usr/bin/env bash
# ./play.sh called from another folder takes relative paths from that folder.
# Usage: play_paths_test.sh REPO PRESET
set -euo pipefail
repo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir scripts
printf 'tick 2\n' > scripts/two.txt
PRESET="$2" "$repo/play.sh" --headless --script scripts/two.txt --snapshot shot.png --storage data > log 2>&1 ||
  { cat log; echo "FAIL: play.sh refused relative paths"; exit 1; }
[ -s shot.png ] || { cat log; echo "FAIL: no snapshot in the caller's folder"; exit 1; }
[ -d data ] || { cat log; echo "FAIL: no storage folder in the caller's folder"; exit 1; }
grep -q "script finished after 2 frames" log || { cat log; echo "FAIL: the script did not run"; exit 1; }
echo PASS
