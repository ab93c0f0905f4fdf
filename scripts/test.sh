#!/usr/bin/env bash
# Builds the game and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs the tests,
# after checking that includes between the folders run one way.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# Includes between the folders run one way; a wrong one fails before the build.
bash scripts/check-layers.sh

BUILD_DIR=${BUILD_DIR:-build-check}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZONKO_SANITIZE=ON -DZONKO_WERROR=ON
cmake --build "$BUILD_DIR"
# Every text the game can show is in each language's file and translated.
bash scripts/check-translations.sh

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j2
