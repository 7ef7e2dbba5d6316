#!/usr/bin/env bash
# The slow half of the tests, apart from tools/run_tests.sh: the suite built with
# AddressSanitizer and UndefinedBehaviorSanitizer and its unit and screen tests run again,
# then every fuzz target for a short, fixed time on its seeds (30 seconds each, or the
# number of seconds given).
#   bash tools/run_deep_tests.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/run_sanitized_tests.sh
bash tools/run_fuzz.sh "${1:-30}"
