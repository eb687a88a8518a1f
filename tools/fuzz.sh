#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its committed seed
# corpus (fuzz/corpus/<name>): the save-file reader, every content reader,
# the preference store and the lightmap cache. The targets share one time
# budget.
#
#   bash tools/fuzz.sh [seconds] [target ...]   (default: 60 s over all targets)
#
# Exits non-zero when a fuzzer finds a crash, a sanitizer report, a leak, an
# input slower than 10 s, an allocation over 64 MB or a process over 2 GB; the
# input that did it is left in build/fuzz/artifacts/<target>/. New inputs a
# fuzzer discovers go to a scratch folder, never into the committed corpus.
# Each content reader is also seeded with the game's own file as it ships
# today, so its seeds never go stale as content/ changes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
all=(nrbf_reader_fuzz tuning_content_fuzz items_content_fuzz placement_content_fuzz quiz_content_fuzz
     level_content_fuzz ads_content_fuzz clips_content_fuzz prefs_fuzz lightmap_cache_fuzz)
targets=("${@:-${all[@]}}")

# The shipped content file a reader's corpus starts from, if it has one.
shipped_file() {
  case "$1" in
    level) echo content/school.json ;;
    clips) echo content/sounds/clips.json ;;
    tuning|items|placement|quiz|ads) echo "content/$1.json" ;;
  esac
}

echo "fuzz: building ${#targets[@]} targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}" -j"$(nproc)" >/dev/null

share=$(( seconds / ${#targets[@]} ))
[ "$share" -lt 1 ] && share=1
for target in "${targets[@]}"; do
  corpus="${target%_fuzz}"
  corpus="${corpus%_content}"
  [ "$corpus" = nrbf_reader ] && corpus=nrbf
  scratch="build/fuzz/scratch/$target"
  artifacts="build/fuzz/artifacts/$target"
  rm -rf "$scratch"
  mkdir -p "$scratch" "$artifacts"
  shipped=$(shipped_file "$corpus")
  if [ -n "$shipped" ]; then cp "$shipped" "$scratch/shipped.json"; fi
  seeds=("$scratch")
  if [ -d "fuzz/corpus/$corpus" ]; then seeds+=("fuzz/corpus/$corpus"); fi
  from="${seeds[*]:1} ${shipped:-}"
  echo "fuzz: $target for $share s, seeded from ${from# }"
  log="build/fuzz/$target.log"
  if ! "build/fuzz/fuzz/$target" \
      -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 \
      -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "${seeds[@]}" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $target failed; the input is in $artifacts/, the whole output in $log"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units" "$log" | sed "s/^/fuzz: $target /"
done
