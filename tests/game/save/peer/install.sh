#!/usr/bin/env bash
# Installs the independent AMF 3 reader the save-record test talks to into DIR (once).
# Usage: install.sh DIR. Safe to run from several test processes at once.
set -euo pipefail
dir="$1"
mkdir -p "$dir"
exec 9>"$dir/.install.lock"
flock 9
if [ ! -f "$dir/node_modules/@astronautlabs/amf/package.json" ]; then
  npm install --prefix "$dir" --no-save --ignore-scripts --no-audit --no-fund --loglevel=error \
    @astronautlabs/amf@0.0.6 >&2
fi
