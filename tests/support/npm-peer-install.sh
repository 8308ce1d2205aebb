#!/usr/bin/env bash
# Installs one npm package, an independent peer a test talks to, into DIR (once).
# Usage: npm-peer-install.sh DIR PACKAGE@VERSION. Safe to run from several test processes at once.
set -euo pipefail
dir="$1"
package="$2"
name="${package%@*}"
mkdir -p "$dir"
exec 9>"$dir/.install.lock"
flock 9
if [ ! -f "$dir/node_modules/$name/package.json" ]; then
  npm install --prefix "$dir" --no-save --ignore-scripts --no-audit --no-fund --loglevel=error "$package" >&2
fi
