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
- A fresh clone passes `bash .ci/run` (clang, warnings as errors, fuzz run, AMF 3 peers via npm,
  the loopback cloud service over HTTPS, the Chromium login, the window under Xvfb driven by
  xdotool); `PRESET=sanitize ./test.sh` passes (ASan + UBSan).
- A first gcc build (`./test.sh`) prints no warning; clang's (`PRESET=ci`) stops on any.
- The game opens on the title in a window (Xvfb is enough), and the headless scripts reach both
  endings from a new game:
    ./play.sh --headless --script assets/scripts/rooms1to8_good.txt --snapshot good.png
    ./play.sh --headless --script assets/scripts/rooms1to8_bad.txt --snapshot bad.png
- The window platform is a module (build/<preset>/app/emberlorn_sdl.so) loaded only for windowed
  runs: a copy of the program needs the module beside it to open a window.
- The art rules (tests/game/house/ArtRules.*) hold for every view, close-up and panel; a blind
  play from the window alone is the check they cannot make: new players, one room each, from
  saves made by the play-throughs (README "Playing" is all they read).
- The son's room's tape: the mother's true sight finds the key only while the glint shows
  (about 2.7 s); the tape's picture tells the player to aim first. Watch a new player there.
- The switch-player portrait (about 1 s, now small under the switch button) takes the taps on
  it, and a dialogue opened from the inventory takes the next tap wherever it lands; players
  read both as lost input. Both are as the game is built.
- The long window play is by hand, not in CI: `scripts/window-replay.py` replays a script's
  inputs into the window under Xvfb; timed steps (the ball run, the video's glint) need
  `--stretch 1` or live play.
- Performance figures (README, "Benchmarks") were taken at a load below 2; the play-through's
  peak memory meets its goal by about 5 % (libcurl's libraries are mapped in every run).
- The pipes' fragment of the play-throughs holds only for a new game started as `rooms1to4.txt`
  starts it (the seeded random source turns the pieces).
- bytearray-node cannot exchange typed objects of two or more members, nor a second object of a
  one-member class; the save record is checked against @astronautlabs/amf instead.
- The token is kept by the Secret Service only where a session bus has one; CI uses the memory
  store, so the libsecret path is untried there.
- A login's return must carry its state: the loopback listener answers any other request 400 or
  404 and keeps waiting; the settings file (chmod 600) is where a client secret belongs.
TEXT
