#!/usr/bin/env bash
# A headless run loads none of the window's and the sound's libraries: the window platform is a
# module that only a windowed run loads. The dynamic linker's own log names every library the
# run loads, at start and later.
# Usage: headless_libraries_test.sh EMBERLORN SOURCE_DIR
set -uo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$bin" --headless --script "$2/assets/scripts/title.txt" \
  --storage "$work/data" > /dev/null 2> "$work/err" || { cat "$work/err"; echo "FAIL: the headless run failed"; exit 1; }
if ! grep -hq "file=" "$work"/ld.*; then
  echo "FAIL: the dynamic linker wrote no log"
  exit 1
fi
if grep -hoE "file=[^ ]*(SDL|asound|pulse|emberlorn_sdl)[^ ]*" "$work"/ld.* | sort -u | grep .; then
  echo "FAIL: the headless run loaded the libraries above"
  exit 1
fi
