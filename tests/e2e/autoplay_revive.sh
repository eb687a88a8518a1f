#!/usr/bin/env bash
# A lost autoplay run with every rewarded advertisement watched: the bot sees
# the jump scare and the revive offer, revives, plays on, and is caught again
# for good.
#   autoplay_revive.sh HEADLESS_BINARY DATA_FOLDER
set -uo pipefail
runner="$1"
data="$2"
rm -rf "$data"
log=$("$runner" --autoplay --accuracy 0 --seed 7 --minutes 8 --ads reward --data-dir "$data" 2>&1)
status=$?
echo "$log"
[ "$status" -eq 0 ] || { echo "FAIL: the runner exited with $status"; exit 1; }
if grep -qE 'Sanitizer|runtime error' <<<"$log"; then echo "FAIL: a sanitizer spoke"; exit 1; fi
for expected in \
  "bot: the head teacher's face fills the screen" \
  'bot: the lose panel reads "REVIVE?"' \
  'bot: taps Revive' \
  '] revived' \
  'bot: the lose panel reads "YOU LOSE"'; do
  grep -qF "$expected" <<<"$log" || { echo "FAIL: no line with: $expected"; exit 1; }
done
grep -qE '^summary: lost .*revives 1,' <<<"$log" || { echo "FAIL: the run did not end lost after one revive"; exit 1; }
echo "ok: scared, offered a revive, revived, played on and lost"
