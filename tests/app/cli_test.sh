#!/usr/bin/env bash
# The game command refuses, before anything starts, what it cannot run with: each case must exit
# with the given status and say why on standard error. Then where the storage folder goes.
# Usage: cli_test.sh EMBERLORN SOURCE_DIR
set -uo pipefail
bin="$1"
script="$2/assets/scripts/title.txt"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
touch "$work/file"
echo "tick 1e20" > "$work/script.txt"
mkdir -p "$work/locked" && chmod 555 "$work/locked"
failed=0
expect() {  # STATUS MESSAGE ARGS...
  local status="$1" message="$2"
  shift 2
  "$bin" "$@" > "$work/out" 2> "$work/err"
  local got=$?
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$message" "$work/err"; then
    echo "FAIL: emberlorn $* gave $got (wanted $status and '$message'):"
    cat "$work/err"
    failed=1
  fi
}
expect 2 "--scale needs a number, not 'nan'" --scale nan
expect 2 "unknown setting 'no.such'" --set no.such=1
expect 2 "--test-language goes with --headless" --test-language en
expect 2 "--test-language takes zh-tw, zh-cn or en, not 'de'" --headless --script "$script" --test-language de
expect 0 "string table en pinned for the test" --headless --script "$script" --storage "$work/data" --test-language en
expect 1 "cannot read the script $work: it is a folder" --headless --script "$work" --storage "$work/data"
expect 1 "cannot read the script $work/missing.txt: no such file" --headless --script "$work/missing.txt" --storage "$work/data"
expect 1 "$work/script.txt:1: tick takes a whole number of frames" --headless --script "$work/script.txt" --storage "$work/data"
expect 1 "storage: not a folder: $work/file" --headless --script "$script" --storage "$work/file"
expect 1 "storage: not a folder: $work/file" --headless --script "$script" --storage "$work/file/data"
if [ "$(id -u)" -ne 0 ]; then  # the superuser may write anywhere
  expect 1 "storage: cannot write in the folder" --headless --script "$script" --storage "$work/locked"
  expect 1 "storage: cannot create folder" --headless --script "$script" --storage "$work/locked/data"
fi
# What a message quotes of the input is printed escaped: no control byte or broken UTF-8 reaches
# the terminal, and valid UTF-8 stays as it is.
printf 'ca-file = /x\nna\xffme\x1b]0;title\x07 = 1\n' > "$work/bytes.conf"
printf 'tick 1\nboom\x1b[2J\x9b\n' > "$work/bytes.txt"
raw() {  # fails when the last run printed a control byte (but the line ends) or broken UTF-8
  if LC_ALL=C grep -qaP '[\x00-\x09\x0b-\x1f\x7f]' "$work/err" || ! iconv -f UTF-8 -t UTF-8 "$work/err" > /dev/null 2>&1; then
    echo "FAIL: raw bytes printed:"; cat -v "$work/err" | head -3; failed=1
  fi
}
expect 2 "--scale needs a number, not '\x1B[31m'" --scale $'\e[31m'; raw
expect 2 "$work/bytes.conf:2: unknown setting 'na\xFFme\x1B]0;title\x07'" --settings "$work/bytes.conf"; raw
expect 1 "$work/bytes.txt:2: unknown command 'boom\x1B[2J\x9B'" --headless --script "$work/bytes.txt" --storage "$work/data"; raw
expect 2 "unknown option --tab\there" --tab$'\t'here; raw
expect 2 "unknown setting '名字'" --set 名字=1
# A missing storage folder is made, with the save folder beside it.
expect 0 "script finished" --headless --script "$script" --storage "$work/new/data"
[ -d "$work/new/data" ] && [ -d "$work/new/dataKavenhall/save" ] || { echo "FAIL: folders not made"; failed=1; }
# Without --storage the folder is where the game has always kept it, under the name it gives.
HOME="$work/home" XDG_DATA_HOME= expect 0 "storage folder: $work/home/.local/share/emberlorn/data" \
  --headless --script "$script"
XDG_DATA_HOME="$work/xdg" expect 0 "saves go to $work/xdg/emberlorn/dataKavenhall/save" --headless --script "$script"
[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
