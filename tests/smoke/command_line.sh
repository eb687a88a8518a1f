#!/usr/bin/env bash
# The two programs' command lines as a new player meets them: --help prints
# the usage and exits 0, and a picture of a spot the school does not have is
# refused before any run plays, naming the spots there are.
#   command_line.sh HEADLESS_BINARY DESKTOP_BINARY OUTPUT_FOLDER
set -euo pipefail
headless="$1"
desktop="$2"
out="$3"
rm -rf "$out"
mkdir -p "$out"
for program in "$headless" "$desktop"; do
  "$program" --help >"$out/help.txt" 2>&1 || { cat "$out/help.txt"; echo "$program --help failed"; exit 1; }
  grep -q '^usage: ' "$out/help.txt" || { cat "$out/help.txt"; echo "$program --help printed no usage"; exit 1; }
  grep -q -- '--seed N' "$out/help.txt" || { echo "$program --help leaves out the shared flags"; exit 1; }
done
set +e
"$headless" --autoplay --screenshot "$out/shot.png" --frames 10 --view nowhere --data-dir "$out/data" \
  >"$out/view.txt" 2>&1
code=$?
set -e
cat "$out/view.txt"
[ "$code" -eq 2 ] || { echo "an unknown spot gave exit code $code, not 2"; exit 1; }
grep -q -- '--view nowhere: the school has no such spot; it has .*vending_soda' "$out/view.txt" ||
  { echo "the refusal does not name the spots"; exit 1; }
! grep -q 'notebook collected' "$out/view.txt" || { echo "a run played before the refusal"; exit 1; }
[ ! -e "$out/shot.png" ] || { echo "a picture was written"; exit 1; }
echo "--help exits 0 for both programs; an unknown spot is refused at once"
