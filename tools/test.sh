#!/usr/bin/env bash
# Builds the game under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset test
cmake --build --preset test
ctest --preset test "$@"
