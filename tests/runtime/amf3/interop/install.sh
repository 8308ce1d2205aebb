#!/usr/bin/env bash
# Installs the independent AMF 3 implementation the interop tests talk to into DIR (once).
# Usage: install.sh DIR. Safe to run from several test processes at once.
set -euo pipefail
dir="$1"
mkdir -p "$dir"
exec 9>"$dir/.install.lock"
flock 9
if [ ! -f "$dir/node_modules/bytearray-node/package.json" ]; then
  npm install --prefix "$dir" --no-save --ignore-scripts --no-audit --no-fund --loglevel=error \
    bytearray-node@3.3.5 >&2
fi
