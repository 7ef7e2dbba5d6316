#!/usr/bin/env bash
# Installs what the build and the tests need (when missing), builds everything and runs
# every test: unit, screen and end-to-end tests on a Release build; the packager's build
# without tests, its installation and its Debian package; then the sanitizer build and
# short fuzz runs. Warnings are errors in every build here.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}" "${test_packages[@]}" strace "${image_test_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSUITE_WERROR=ON
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure

bash tools/check_install.sh

# The same tests again with AddressSanitizer and UndefinedBehaviorSanitizer, then every
# fuzz target for a short, fixed time on its seeds.
bash tools/run_sanitized_tests.sh
bash tools/run_fuzz.sh 30
