#!/usr/bin/env bash
# Plays the game to its end screens under a virtual display and checks the
# pictures: the lose panel once the bot is caught (no advertisement to revive
# with), the win panel once it escapes with every answer right.
#   end_screens_smoke.sh HEADLESS_BINARY OUTPUT_FOLDER
set -euo pipefail
runner="$1"
out="$2"
here="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$out"
mkdir -p "$out"

# shot NAME TEXT_PATTERN RUNNER_OPTIONS...: the bot plays the run undrawn and
# the frames after its end are drawn.
shot() {
  local name=$1 pattern=$2
  shift 2
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$runner" --screenshot "$out/$name.png" --size 1280x720 --data-dir "$out/$name-data" "$@" \
    >"$out/$name.txt"
  python3 "$here/tools/check_screenshot.py" "$out/$name.png" "$out/$name.txt" "$pattern"
}

# The lose panel is in 3 s after the catch (180 frames).
shot lose 'REVIVE\?' --autoplay --accuracy 0 --seed 7 --ads none --frames 200
shot win 'Time: .*' --autoplay --accuracy 1 --seed 7 --frames 20
