#!/usr/bin/env bash
# Every file the game reads is read only when it is a regular file within its size: a FIFO, a
# folder, a device, a link to one of them or a file over the limit is refused at once with its
# reason (the settings file: status 2; a script or an include: status 1), and a save or a login
# record that is not a regular file counts as none and is left in place. Each run is stopped
# after 10 s, so a read that blocks or never ends fails its case instead of hanging.
# Usage: files_test.sh EMBERLORN SOURCE_DIR
set -uo pipefail
bin="$1"
src="$2"
title="$src/assets/scripts/title.txt"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

mkfifo "$work/fifo"
mkdir "$work/folder"
ln -s "$work/fifo" "$work/link-to-fifo"
ln -s /dev/zero "$work/link-to-zero"
head -c $((64 * 1024 + 1)) /dev/zero | tr '\0' '#' > "$work/settings-over-cap"
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' '#' > "$work/script-over-cap"
for target in fifo /dev/zero link-to-zero folder script-over-cap; do
  name=$(basename "$target")
  printf 'tick 1\ninclude %s\n' "$target" > "$work/include-$name.txt"
done

run() {  # runs the game with ARGS under the time limit; sets got
  timeout 10 "$bin" "$@" > "$work/out" 2> "$work/err"
  got=$?
}
expect() {  # STATUS MESSAGE ARGS...
  local status="$1" message="$2"
  shift 2
  run "$@"
  if [ "$got" -ne "$status" ] || ! grep -qF -- "$message" "$work/err"; then
    echo "FAIL: emberlorn $* gave $got (wanted $status and '$message'; 124 is the time limit):"
    head -c 2000 "$work/err"
    failed=1
  fi
}

headless=(--headless --script "$title" --storage "$work/data")
# The settings file named on the command line.
expect 2 "cannot read the settings file $work/fifo: it is not a regular file (a FIFO)" "${headless[@]}" --settings "$work/fifo"
expect 2 "cannot read the settings file /dev/zero: it is not a regular file (a device)" "${headless[@]}" --settings /dev/zero
expect 2 "cannot read the settings file $work/link-to-zero: it is not a regular file (a device)" "${headless[@]}" --settings "$work/link-to-zero"
expect 2 "cannot read the settings file $work/link-to-fifo: it is not a regular file (a FIFO)" "${headless[@]}" --settings "$work/link-to-fifo"
expect 2 "cannot read the settings file $work/folder: it is a folder" "${headless[@]}" --settings "$work/folder"
expect 2 "cannot read the settings file $work/settings-over-cap: it is larger than 64 KiB" "${headless[@]}" --settings "$work/settings-over-cap"
# The default settings file.
mkdir -p "$work/config/emberlorn"
mkfifo "$work/config/emberlorn/settings.conf"
XDG_CONFIG_HOME="$work/config" expect 2 "cannot read the settings file $work/config/emberlorn/settings.conf: it is not a regular file (a FIFO)" "${headless[@]}"
# The script and what it includes.
expect 1 "cannot read the script $work/fifo: it is not a regular file (a FIFO)" --headless --script "$work/fifo" --storage "$work/data"
expect 1 "cannot read the script $work/link-to-zero: it is not a regular file (a device)" --headless --script "$work/link-to-zero" --storage "$work/data"
expect 1 "cannot read the script $work/script-over-cap: it is larger than 1 MiB" --headless --script "$work/script-over-cap" --storage "$work/data"
for case in "fifo:$work/fifo: it is not a regular file (a FIFO)" "zero:/dev/zero: it is not a regular file (a device)" \
            "link-to-zero:$work/link-to-zero: it is not a regular file (a device)" "folder:$work/folder: it is a folder" \
            "script-over-cap:$work/script-over-cap: it is larger than 1 MiB"; do
  name=${case%%:*}
  expect 1 "$work/include-$name.txt:2: cannot include ${case#*:}" --headless --script "$work/include-$name.txt" --storage "$work/data"
done

# A save, the shared record or the login record that is a FIFO: the game starts without it,
# says why in its log, and the FIFO is still there afterwards.
saves="$work/dataKavenhall/save"
records="$work/data/records/%2F"
for file in "$saves/ostrel.sav" "$saves/great.sav" "$records/orvek%2Foauth2%2Fv1.json"; do
  rm -rf "$work/data" "$work/dataKavenhall"
  mkdir -p "$saves" "$records"
  mkfifo "$file"
  expect 0 "it is not a regular file (a FIFO)" "${headless[@]}"
  grep -qF "script finished" "$work/err" || { echo "FAIL: no play with $file a FIFO"; failed=1; }
  [ -p "$file" ] || { echo "FAIL: $file was not left alone"; failed=1; }
done

# A login record that cannot be written (a file where its folder goes): the game starts, says so
# in one line, and Continue takes up the saved play.
rm -rf "$work/data" "$work/dataKavenhall"
mkdir -p "$work/data" "$saves"
echo "in the way" > "$work/data/records"
cp "$src/assets/scripts/endgame.sav" "$saves/ostrel.sav"
printf 'tick 24\nexpect-scene start\ntap start2_btn\ntick 24\nexpect-scene play\n' > "$work/continue.txt"
expect 0 "script finished" --headless --script "$work/continue.txt" --storage "$work/data"
[ "$(grep -c "the record is kept in memory" "$work/err")" -eq 1 ] || { echo "FAIL: not one line for the unwritten record"; cat "$work/err"; failed=1; }

[ "$failed" -eq 0 ] && echo PASS
exit "$failed"
