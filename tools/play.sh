#!/usr/bin/env bash
# Builds Slot (installing missing packages first) and starts the game.
# Arguments go to the game, e.g. tools/play.sh --window 1280x720
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target slot
exec build/apps/desktop/slot "$@"
