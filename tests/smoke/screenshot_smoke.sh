#!/usr/bin/env bash
# Renders frames of the game under a virtual display and checks the picture:
# not blank, and the HUD's notebook counter drawn where the runner put it.
#   screenshot_smoke.sh HEADLESS_BINARY OUTPUT_FOLDER
set -euo pipefail
runner="$1"
out="$2"
here="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$out"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$runner" --screenshot "$out/shot.png" --frames 90 --size 1280x720 --data-dir "$out/data" >"$out/runner.txt"
python3 "$here/tools/check_screenshot.py" "$out/shot.png" "$out/runner.txt" '[0-9]+/[0-9]+'
