#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its seeds: every
# reader of a file from the data folder or the command line (the save file,
# the settings, the light volume, lightmap, navigation and font caches,
# recordings with the start files they carry) and of every file the game ships (each content
# reader, the sounds, the font). The targets share one time budget and run a
# few at a time side by side.
#
#   bash tools/fuzz.sh [seconds] [target ...]   (default: 60 s over all targets)
#   FUZZ_JOBS=N   how many targets run at once (default: up to 4, one per two cores)
#
# Exits non-zero when a fuzzer finds a crash, a sanitizer report, a leak, an
# input slower than 10 s, an allocation over 64 MB or a process over 2 GB; the
# input that did it is left in build/fuzz/artifacts/<target>/. It also fails
# when a target reports no executions, so one that stopped running shows. New
# inputs a fuzzer discovers go to a scratch folder, never into the committed
# corpus. Seeds: the committed corpus (fuzz/corpus/<name>), the game's own
# files as they ship today, and for the files the game writes, what its
# writers write today (each such target writes them itself), so no seed goes
# stale as the game changes.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
all=(nrbf_reader_fuzz tuning_content_fuzz items_content_fuzz placement_content_fuzz quiz_content_fuzz
     level_content_fuzz ads_content_fuzz clips_content_fuzz leaderboard_content_fuzz prefs_fuzz
     light_cache_fuzz lightmap_cache_fuzz nav_cache_fuzz font_cache_fuzz recording_fuzz wav_fuzz font_file_fuzz)
targets=("${@:-${all[@]}}")

# The shipped files a reader's seeds start from, if any.
shipped_files() {
  case "$1" in
    level) echo content/school.json ;;
    clips) echo content/sounds/clips.json ;;
    tuning|items|placement|quiz|ads|leaderboard) echo "content/$1.json" ;;
    # The three shortest clips: a mono voice, a tick and a slap.
    wav) ls -S content/sounds/*.wav | tail -n 3 ;;
    font_file) echo content/fonts/DejaVuSans.ttf ;;
  esac
}
# The targets that write their own seeds with the game's writers.
writes_seeds() {
  case "$1" in light_cache|nav_cache|font_cache|recording) return 0 ;; esac
  return 1
}

echo "fuzz: building ${#targets[@]} targets"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]}" -j"$(nproc)" >/dev/null

jobs="${FUZZ_JOBS:-$(( $(nproc) / 2 ))}"
[ "$jobs" -gt 4 ] && [ -z "${FUZZ_JOBS:-}" ] && jobs=4
[ "$jobs" -lt 1 ] && jobs=1
[ "$jobs" -gt "${#targets[@]}" ] && jobs=${#targets[@]}
# Each target's share of the budget, with the targets running `jobs` at a time.
share=$(( seconds * jobs / ${#targets[@]} ))
[ "$share" -lt 1 ] && share=1

name_of() {
  local corpus="${1%_fuzz}"
  corpus="${corpus%_content}"
  [ "$corpus" = nrbf_reader ] && corpus=nrbf
  echo "$corpus"
}

# Runs one target; its output goes to build/fuzz/<target>.log.
run_target() {
  local target="$1" corpus scratch artifacts log file
  corpus=$(name_of "$target")
  scratch="build/fuzz/scratch/$target"
  artifacts="build/fuzz/artifacts/$target"
  log="build/fuzz/$target.log"
  rm -rf "$scratch"
  mkdir -p "$scratch" "$artifacts"
  local seeds=("$scratch") from=()
  for file in $(shipped_files "$corpus"); do
    cp "$file" "$scratch/shipped-$(basename "$file")"
    from+=("$file")
  done
  if writes_seeds "$corpus"; then
    FUZZ_WRITE_SEEDS="$scratch" "build/fuzz/fuzz/$target" >"$log" 2>&1
    from+=("what the game writes")
  fi
  if [ -d "fuzz/corpus/$corpus" ]; then
    seeds+=("fuzz/corpus/$corpus")
    from+=("fuzz/corpus/$corpus")
  fi
  echo "fuzz: $target for $share s, seeded from ${from[*]:-nothing}"
  "build/fuzz/fuzz/$target" \
      -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 \
      -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "${seeds[@]}" >"$log" 2>&1
}

declare -A running=()  # pid -> target
failed=()
# Waits for one running target and reports it if it failed.
reap() {
  local pid status=0
  wait -n -p pid || status=$?
  local target="${running[$pid]}"
  unset "running[$pid]"
  if [ "$status" -ne 0 ]; then
    tail -n 40 "build/fuzz/$target.log"
    echo "fuzz: $target failed; the input is in build/fuzz/artifacts/$target/, the whole output in build/fuzz/$target.log"
    failed+=("$target")
  fi
}
for target in "${targets[@]}"; do
  while [ "${#running[@]}" -ge "$jobs" ]; do reap; done
  run_target "$target" &
  running[$!]="$target"
done
while [ "${#running[@]}" -gt 0 ]; do reap; done

# One line per target with its executions, so a target that ran nothing shows.
echo "fuzz: summary ($share s each, $jobs at a time)"
for target in "${targets[@]}"; do
  runs=$(grep -E "^stat::number_of_executed_units" "build/fuzz/$target.log" 2>/dev/null | awk '{print $2}')
  printf 'fuzz:   %-26s %12s executions\n' "$target" "${runs:-no}"
  if [ -z "$runs" ] || [ "$runs" -eq 0 ]; then
    [[ " ${failed[*]} " == *" $target "* ]] || failed+=("$target")
  fi
done
if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
