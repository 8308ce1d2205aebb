#!/usr/bin/env bash
# The game's pieces reach their play through the interface they were handed: outside the play
# controller's folder only the shell, which builds and replaces plays, includes Game.h or asks
# for the current play.
set -u
src="$1/src"
bad=$(grep -rnE '#include "src/play/Game\.h"|Game::game\(\)' "$src" --include='*.h' --include='*.cpp' |
      grep -vE "^$src/(play|shell)/")
if [ -n "$bad" ]; then
  echo "these game files reach the play another way:"; echo "$bad"; exit 1
fi
echo "every piece outside play/ and shell/ reaches its play through the interface it was handed"
