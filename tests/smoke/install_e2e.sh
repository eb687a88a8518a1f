#!/usr/bin/env bash
# Installs the build into a prefix outside the source tree and plays from
# there: the installed runner must read every content file from the prefix
# (the ad settings too), never from the source tree it was built in.
#   install_e2e.sh BUILD_FOLDER OUTPUT_FOLDER SOURCE_CONTENT_FOLDER
set -euo pipefail
build="$1"
out="$2"
source_content="$(cd "$3" && pwd)"
rm -rf "$out"
mkdir -p "$out"
# The prefix lies outside the source tree (the build folder is inside it).
prefix="$(mktemp -d)/prefix"
trap 'rm -rf "$(dirname "$prefix")"' EXIT
cmake --install "$build" --prefix "$prefix" >"$out/install.txt"
runner="$prefix/bin/school_headless"
installed="$prefix/share/school-horror/content"
[ -x "$runner" ] || { echo "no runner installed"; exit 1; }
[ -f "$installed/tuning.json" ] || { echo "no content installed"; exit 1; }

play=("$runner" --autoplay --seed 7 --minutes 0.2)
play() { "${play[@]}" "$@"; }
if command -v strace >/dev/null; then
  # The leak checker cannot run under ptrace; the other runs below keep it.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -e trace=open,openat -o "$out/opened.txt" "${play[@]}" --data-dir "$out/data" >"$out/play.txt"
  if grep -F "\"$source_content/" "$out/opened.txt"; then
    echo "the installed game opened files of the source tree"
    exit 1
  fi
  grep -qF "\"$installed/ads.json\"" "$out/opened.txt" || { echo "the ad settings were not read from the prefix"; exit 1; }
else
  play --data-dir "$out/data" >"$out/play.txt"
fi
grep -q '^summary: ' "$out/play.txt" || { cat "$out/play.txt"; exit 1; }

# Damaged ad settings in the prefix are the ones reported (the source tree's are sound).
cp "$installed/ads.json" "$out/ads.json.good"
echo '{' >"$installed/ads.json"
play --data-dir "$out/data-bad-ads" >"$out/play-bad-ads.txt"
grep -qF "Ads: ads.json" "$out/data-bad-ads/log.txt" || {
  echo "the installed ad settings were not the ones read"
  cat "$out/data-bad-ads/log.txt"
  exit 1
}
cp "$out/ads.json.good" "$installed/ads.json"
# --content-dir moves every file, the ad settings included.
cp -r "$source_content" "$out/elsewhere"
echo '{' >"$out/elsewhere/ads.json"
play --content-dir "$out/elsewhere" --data-dir "$out/data-elsewhere" >"$out/play-elsewhere.txt"
grep -qF "Ads: ads.json" "$out/data-elsewhere/log.txt" || { echo "--content-dir was not honoured"; exit 1; }
echo "the installed game plays from $prefix"
