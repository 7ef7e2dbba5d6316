#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer in build-fuzz and runs each for the
# given number of seconds (default 30) on its seed corpus, which make_fuzz_seeds writes.
# Exits non-zero when a target crashes, hangs or fails a check; the input that did it is
# left in build-fuzz/crashes/.
#   tools/run_fuzz.sh [SECONDS]
set -eu

seconds=${1:-30}
cd "$(dirname "$0")/.."
build="build-fuzz"

# libFuzzer comes with clang's runtime libraries; on Debian they are in libclang-rt-*-dev,
# which the clang packages only recommend, so an install without recommends lacks them.
can_link_fuzzer() {
  probe=$(mktemp -d)
  printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
    'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
    >"$probe/probe.cpp"
  if clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null; then
    rm -rf "$probe"
    return 0
  fi
  rm -rf "$probe"
  return 1
}

install_packages() {
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update && apt-get install -y "$@"
  else
    sudo apt-get update && sudo apt-get install -y "$@"
  fi
}

missing=""
command -v clang++ >/dev/null 2>&1 || missing="$missing clang"
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v ninja >/dev/null 2>&1 || missing="$missing ninja-build"
[ -e /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
if [ -n "$missing" ]; then
  # shellcheck disable=SC2086 # one word per package
  install_packages $missing
fi
if ! can_link_fuzzer; then
  install_packages libclang-rt-dev
  can_link_fuzzer || { echo "run_fuzz: clang++ cannot link with -fsanitize=fuzzer" >&2; exit 1; }
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DSUITE_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_targets

seeds=$build/seeds
rm -rf "$seeds"
"$build/bin/make_fuzz_seeds" "$seeds"
rm -rf "$build/crashes"
mkdir -p "$build/corpus" "$build/crashes"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

failed=""
targets=0
for target_seeds in "$seeds"/*; do
  target=$(basename "$target_seeds")
  targets=$((targets + 1))
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  echo "== $target: $seconds s"
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/crashes/$target-" \
      "$corpus" "$target_seeds" >"$build/$target.log" 2>&1; then
    failed="$failed $target"
    tail -n 40 "$build/$target.log"
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/$target.log" || true
done

if [ -n "$failed" ]; then
  echo "run_fuzz: failed:$failed (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "run_fuzz: no crash in $targets targets"
