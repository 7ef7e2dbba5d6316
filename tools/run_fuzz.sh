#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer in build-fuzz and runs each for the
# given number of seconds (default 30) on its seed corpus, which make_fuzz_seeds writes.
# Exits non-zero when a target crashes, hangs or fails a check; the input that did it is
# left in build-fuzz/crashes/.
#   bash tools/run_fuzz.sh [SECONDS]
set -euo pipefail
seconds=${1:-30}
cd "$(dirname "$0")/.."
source tools/install_packages.sh
build="build-fuzz"

# libFuzzer comes with clang's runtime libraries; on Debian they are in libclang-rt-*-dev,
# which the clang packages only recommend, so an install without recommends lacks them.
can_link_fuzzer() {
  local probe
  probe=$(mktemp -d)
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
    >"$probe/probe.cpp"
  local result=0
  clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" \
    2>/dev/null || result=1
  rm -rf "$probe"
  return $result
}

ensure_packages "${build_packages[@]}" clang
if ! can_link_fuzzer; then
  ensure_packages libclang-rt-dev
  can_link_fuzzer || { echo "run_fuzz: clang++ cannot link with -fsanitize=fuzzer" >&2; exit 1; }
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DSUITE_FUZZ=ON -DSUITE_WERROR=ON \
  >/dev/null
cmake --build "$build" --target fuzz_targets

seeds="$build/seeds"
rm -rf "$seeds" "$build/crashes"
"$build/bin/make_fuzz_seeds" "$seeds"
mkdir -p "$build/corpus" "$build/crashes"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

failed=()
targets=0
for target_seeds in "$seeds"/*; do
  target=$(basename "$target_seeds")
  targets=$((targets + 1))
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $seconds s"
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
      "$corpus" "$target_seeds" >"$build/$target.log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$build/$target.log"
  fi
  grep -E '^(Done|stat::peak_rss_mb)' "$build/$target.log" || true
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "run_fuzz: failed: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "run_fuzz: no crash in $targets targets"
