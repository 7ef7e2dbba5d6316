#!/usr/bin/env bash
# Installs what the build and the tests need (when missing), builds everything and runs
# every test: unit, screen and end-to-end tests, then the sanitizer build and short fuzz runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}" tmux strace

cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure

# The same tests again with AddressSanitizer and UndefinedBehaviorSanitizer, then every
# fuzz target for a short, fixed time on its seeds.
bash tools/run_sanitized_tests.sh
bash tools/run_fuzz.sh 30
