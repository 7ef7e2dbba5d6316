#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and
# runs the unit and screen tests (all but the end-to-end ones). Any sanitizer report ends
# the test that made it with a failure, so the script fails.
#   bash tools/run_sanitized_tests.sh [CMAKE_ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}"
build="build-asan"

cmake -S . -B "$build" -G Ninja -DSUITE_SANITIZE=ON -DSUITE_WERROR=ON "$@" >/dev/null
cmake --build "$build"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tools/sanitizer_leaks.supp
ctest --test-dir "$build" -LE e2e --parallel "$(nproc)" --output-on-failure
