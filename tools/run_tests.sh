#!/usr/bin/env bash
# Installs what the build and the tests need (when missing), builds everything and runs
# the unit, screen and end-to-end tests on a Release build, then the packager's build
# without tests, its installation and its Debian package. Warnings are errors in every
# build here. The sanitizer build and the fuzz runs are tools/run_deep_tests.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}" strace "${image_test_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure

bash tools/check_install.sh
