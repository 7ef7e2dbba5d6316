#!/usr/bin/env bash
# Builds the programs alone (no tests, no GoogleTest) in build-demo, prepares demo/ with
# the sample record files, update files and schedule, and starts the WV stand-in there,
# with the suite's programs on PATH. A demo/ that is already there is kept as it is, with
# what the programs and the user have made in it: only sample files it lacks are added.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/install_packages.sh
ensure_packages "${program_build_packages[@]}"

build=build-demo
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >/dev/null
cmake --build "$build" --target WV propchart dbimport dbselect linkmode sked2dbf sample_data
bin=$PWD/$build/bin

samples=("$build"/sample_data/* tools/sample_data/sample_sked.csv)
if [[ -d demo ]]; then
  echo "run_demo: demo/ is kept as it is; sample files it lacks are added"
else
  mkdir demo
fi
for sample in "${samples[@]}"; do
  [[ -e demo/$(basename "$sample") ]] || cp "$sample" demo/
done
cd demo
PATH=$bin:$PATH exec WV
