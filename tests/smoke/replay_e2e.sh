#!/usr/bin/env bash
# Records a whole autoplay story run (pocket money, a purchase in the store,
# a win), replays it, and checks that the replay gives the same timeline line
# for line, the same summary and the same wallet, starting from the recorded
# settings and save whatever the player's folder holds, and leaving that
# folder's save as it was; then checks that a replay against changed content
# is refused with a message.
#   replay_e2e.sh HEADLESS_BINARY OUTPUT_FOLDER CONTENT_FOLDER
set -euo pipefail
runner="$1"
out="$2"
content="$3"
rm -rf "$out"
mkdir -p "$out"
"$runner" --autoplay --accuracy 1 --seed 7 --minutes 8 --coins 500 --buy Soda --data-dir "$out/record-data" \
  --record "$out/run.rec" >"$out/recorded.txt"
grep -q '^summary: won' "$out/recorded.txt" || { echo "the recorded run did not win"; exit 1; }
grep -q 'bot: bought' "$out/recorded.txt" || { echo "the recorded run bought nothing"; exit 1; }
# The player's folder holds what the recorded run left: more coins, a soda, other settings.
cp -r "$out/record-data" "$out/replay-data"
cp "$out/replay-data/Save/PlayerData" "$out/player-save"
"$runner" --replay "$out/run.rec" --minutes 8 --data-dir "$out/replay-data" >"$out/replayed.txt"
# Everything but the wall time must match.
grep -v '^wall time' "$out/recorded.txt" >"$out/recorded-lines.txt"
grep -v '^wall time' "$out/replayed.txt" >"$out/replayed-lines.txt"
if ! diff -u "$out/recorded-lines.txt" "$out/replayed-lines.txt"; then
  echo "the replay went another way"
  exit 1
fi
echo "replayed $(wc -l <"$out/recorded-lines.txt") lines alike"
cmp -s "$out/player-save" "$out/replay-data/Save/PlayerData" || { echo "the replay changed the player's save"; exit 1; }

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
