#!/usr/bin/env bash
# Installs what the build and the tests need (when missing), builds everything and runs
# every test: unit, screen and end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}" tmux

cmake -S . -B build -G Ninja
cmake --build build
ctest --test-dir build --output-on-failure
