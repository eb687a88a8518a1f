#!/usr/bin/env bash
# Checks the C++ files' format, builds the game under AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzzes every file reader for a bounded time
# (FUZZ_SECONDS, 60 by default, shared by all the targets), and runs every
# test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# Every C++ file in the project's own style (.clang-format), before the long
# build.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
cmake --preset test
cmake --build --preset test
# A bounded fuzzing run of every file reader on its seeds first, so CTest's
# summary is the last thing the run prints.
bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"
ctest --preset test "$@"
