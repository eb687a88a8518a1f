#!/usr/bin/env bash
# Builds the game under AddressSanitizer and UndefinedBehaviorSanitizer, fuzzes
# the save-file reader for a bounded time, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset test
cmake --build --preset test
# A bounded fuzzing run of the save-file reader on its seed corpus first, so
# CTest's summary is the last thing the run prints.
bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"
ctest --preset test "$@"
