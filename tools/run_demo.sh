#!/usr/bin/env bash
# Builds the suite, prepares demo/ with sample record files and update files, and starts
# the WV stand-in there, with the suite's programs on PATH.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${build_packages[@]}"

cmake -S . -B build -G Ninja >/dev/null
cmake --build build
bin=$PWD/build/bin
rm -rf demo && mkdir demo
"$bin/make_sample_data" demo
"$bin/make_dbf" sw tools/sample_data/sw_upd.txt demo/SW_UPD.DBF
"$bin/make_dbf" wv tools/sample_data/wv_upd.txt demo/WV_UPD.DBF
cp tools/sample_data/sample_sked.csv demo/
cd demo
PATH=$bin:$PATH exec WV
