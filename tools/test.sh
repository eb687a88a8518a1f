#!/usr/bin/env bash
# Checks the C++ files' format, builds the game under AddressSanitizer and
# UndefinedBehaviorSanitizer, builds the browser game and plays it by touch in
# headless Chromium, fuzzes every file reader for a bounded time
# (FUZZ_SECONDS, 60 by default, shared by all the targets), and runs every
# test through CTest. Arguments go to CTest. Each step says what it does as it
# starts, so a long silent build on a fresh machine still reads as progress.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=7
step=0
say() {
  step=$((step + 1))
  echo "test: step $step of $steps: $*" >&2
}

say "the Debian packages the build, the browser game and the tests need (missing ones are installed)"
bash tools/install-deps.sh --web
# Before the long build, so a format slip fails in seconds.
say "checking every C++ file's format against .clang-format (clang-format-14)"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
say "configuring the sanitizer build in build/test"
cmake --preset test >/dev/null
say "building the game and its tests under the sanitizers (the first build takes a while)"
cmake --build --preset test
# Its libraries are built once, from Debian's source packages. A failure
# stops the run here, so its FAIL lines are the last thing printed.
say "building the browser game in build/web and playing it by touch in headless Chromium from loopback"
bash tools/web.sh --build-only
bash tests/web/run.sh build/test/app/headless/school_headless build/web/app/web build/web-test/run ||
    { echo "test: the browser test failed (FAIL lines above; its pictures are in build/web-test/run)" >&2; exit 1; }
# Before CTest, so CTest's summary is the last thing the run prints.
say "fuzzing every file reader on its seeds for ${FUZZ_SECONDS:-60} s in all"
bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"
say "running every test through CTest"
ctest --preset test "$@"
echo "test: all $steps steps passed" >&2
