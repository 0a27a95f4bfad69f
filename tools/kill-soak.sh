#!/usr/bin/env bash
# The kill test at soak length: the `slot` program killed with SIGKILL at a thousand random moments of
# auto-spin play (KILLS=N for another count), checking the store after every kill. Needs a built tree.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
SLOT_KILLS=${KILLS:-1000} ctest --test-dir "$build" -R '^KillTest\.' --output-on-failure -V --timeout 3600 | grep -E 'kills|Passed|Failed'
