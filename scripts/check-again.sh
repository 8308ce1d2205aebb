#!/usr/bin/env bash
# Prints what to check once more before a stop: the state of the tree and the points that a
# green test run does not show.
set -u
cd "$(dirname "$0")/.."
echo "== tree"
git status --short | head -20
[ -z "$(git status --porcelain)" ] && echo "clean"
echo "== last commits"
git log --oneline | head -5
echo "== points to look at again"
cat <<'TEXT'
- A fresh clone passes `bash .ci/run` (clang, warnings as errors, fuzz run, AMF 3 interop via npm).
- `PRESET=sanitize ./test.sh` passes (ASan + UBSan, leak suppressions for fontconfig only).
- The window opens under a display (Xvfb is enough) and the headless script writes a PNG:
    ./play.sh --headless --script assets/scripts/title.txt --snapshot title.png
- bytearray-node cannot exchange typed objects of two or more members, nor a second object of a
  one-member class (it writes names against the format); the interop tests cover everything else
  both ways and check that a save read refuses those forms.
- The game command shows the library's root symbol until the document class exists.
- Benchmarks: build/release/bench/bench_render, bench_amf3_codec; start-up: scripts/bench-startup.sh;
  the window at rest: scripts/bench-window.sh.
TEXT
