#!/usr/bin/env bash
# Runs headless scripts one after another as separate runs of the game on one storage folder, the
# way a player quits and starts the game again: each run finds the save the one before it left.
# The storage folder starts empty; the last run writes the snapshot. Stops at the first run that
# fails and names it (the game's own message names the script's line).
# Usage: chain_test.sh EMBERLORN STORAGE SNAPSHOT SCRIPT...
set -uo pipefail
bin="$1" storage="$2" snapshot="$3"
shift 3
rm -rf "$storage" "${storage}Kavenhall"
n=0
for script in "$@"; do
  n=$((n + 1))
  extra=()
  [ "$n" -eq "$#" ] && extra=(--snapshot "$snapshot")
  echo "run $n of $#: $script"
  if ! "$bin" --headless --script "$script" --storage "$storage" "${extra[@]}"; then
    echo "FAIL: run $n of $# ($script) failed"
    exit 1
  fi
done
echo "all $# runs passed"
