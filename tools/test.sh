#!/usr/bin/env bash
# The whole test suite, from a fresh clone: installs missing packages, then
# builds and runs every test twice, in build/ (optimised) and in build-asan/
# (AddressSanitizer + UndefinedBehaviorSanitizer). Both must pass.
# Extra arguments go to ctest, e.g. tools/test.sh -R Scheduler; SLOT_JOBS=4 caps the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

jobs=${SLOT_JOBS:-$(nproc)}
run_tree() {
  local dir=$1; shift
  echo "== $dir"
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 "${ctest_args[@]}"
}

ctest_args=("$@")
run_tree build
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tree build-asan -DSLOT_SANITIZE=ON -DSLOT_BUILD_BENCH=OFF
echo "== all tests passed in build/ and build-asan/"
