#!/usr/bin/env bash
# The whole game from the menu: the bot gets pocket money, buys an article in
# the store, starts a story run, finds the article in its inventory, plays to
# the end with every answer right, leaves the win panel for the menu, and the
# wallet file holds what was spent and earned.
#   store_to_menu.sh HEADLESS_BINARY OUTPUT_FOLDER
set -euo pipefail
runner="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
"$runner" --autoplay --accuracy 1 --seed 7 --mode story --minutes 8 --coins 500 --buy Soda \
  --data-dir "$out/data" >"$out/run.txt" 2>&1 || { cat "$out/run.txt"; exit 1; }
log="$out/run.txt"
fail() {
  echo "FAIL: $1"
  grep -E "bot: (bought|found|did not|cannot|taps \"Main|back in)|coins [+-]|summary|wallet file" "$log" || true
  exit 1
}
if grep -qE "Sanitizer|runtime error" "$log"; then fail "the sanitizers reported a fault"; fi
grep -q "bot: bought Fizzy Soda for 60 coins (500 -> 440)" "$log" || fail "the bot did not buy the soda"
grep -q "bot: found Fizzy Soda in the inventory (1)" "$log" || fail "the soda is not in the run's inventory"
grep -q "^summary: won" "$log" || fail "the run was not won"
grep -q "bot: back in the menu" "$log" || fail "the bot did not get back to the menu"
# Every change of the balance is in the timeline: the file must hold their sum.
expected=$(awk 'match($0, /\] coins [+-][0-9]+ /) { sum += substr($0, RSTART + 8, RLENGTH - 9) }
                END { print 500 + sum }' "$log")
grep -q "^wallet file: $expected coins; items: Soda 1$" "$log" ||
  fail "the wallet file does not hold $expected coins and the soda"
echo "ok: bought the soda, found it, won, back in the menu; the wallet file holds $expected coins and the soda"
