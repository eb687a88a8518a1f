#!/usr/bin/env bash
# Records a whole autoplay story run, replays it, and checks that the replay
# gives the same timeline line for line and the same summary; then checks that
# a replay against changed content is refused with a message.
#   replay_e2e.sh HEADLESS_BINARY OUTPUT_FOLDER CONTENT_FOLDER
set -euo pipefail
runner="$1"
out="$2"
content="$3"
rm -rf "$out"
mkdir -p "$out"
"$runner" --autoplay --accuracy 1 --seed 7 --minutes 8 --data-dir "$out/record-data" \
  --record "$out/run.rec" >"$out/recorded.txt"
grep -q '^summary: won' "$out/recorded.txt" || { echo "the recorded run did not win"; exit 1; }
"$runner" --replay "$out/run.rec" --minutes 8 --data-dir "$out/replay-data" >"$out/replayed.txt"
# Everything but the wall time must match.
grep -v '^wall time' "$out/recorded.txt" >"$out/recorded-lines.txt"
grep -v '^wall time' "$out/replayed.txt" >"$out/replayed-lines.txt"
if ! diff -u "$out/recorded-lines.txt" "$out/replayed-lines.txt"; then
  echo "the replay went another way"
  exit 1
fi
echo "replayed $(wc -l <"$out/recorded-lines.txt") lines alike"

# The same recording against content with one byte changed.
cp -r "$content" "$out/changed-content"
printf ' ' >>"$out/changed-content/tuning.json"
if "$runner" --replay "$out/run.rec" --content-dir "$out/changed-content" --data-dir "$out/changed-data" \
  >"$out/changed.txt" 2>&1; then
  echo "a replay with changed content was played"
  exit 1
fi
grep -q 'made with other game files' "$out/changed.txt" || { cat "$out/changed.txt"; exit 1; }
echo "refused: $(cat "$out/changed.txt")"
