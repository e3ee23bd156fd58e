#!/usr/bin/env bash
# Builds Tonvex (installing what it needs) and starts the game. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target tonvex
exec build/default/tonvex "$@"
