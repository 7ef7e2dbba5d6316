#!/usr/bin/env bash
# Builds the suite, prepares demo/ with sample record files and starts the WV stand-in
# there, with the suite's programs on PATH.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}"

cmake -S . -B build -G Ninja >/dev/null
cmake --build build
bin=$PWD/build/bin
mkdir -p demo
"$bin/make_sample_data" demo
cd demo
PATH=$bin:$PATH exec WV
