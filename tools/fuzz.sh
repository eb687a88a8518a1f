#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs the save-file reader's
# target on its committed seed corpus for a bounded time.
#
#   bash tools/fuzz.sh [seconds]      (default 60)
#
# Exits non-zero when the fuzzer finds a crash, a sanitizer report, a leak, an
# input slower than 10 s, an allocation over 64 MB or a process over 2 GB; the
# input that did it is left in build/fuzz/artifacts/. New inputs it discovers
# go to a scratch folder, never into the committed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target nrbf_reader_fuzz -j6

scratch="build/fuzz/scratch/nrbf"
artifacts="build/fuzz/artifacts"
rm -rf "$scratch"
mkdir -p "$scratch" "$artifacts"

build/fuzz/fuzz/nrbf_reader_fuzz \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 \
  -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
  "$scratch" fuzz/corpus/nrbf
