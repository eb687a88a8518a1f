#!/usr/bin/env bash
# Renders frames of the game under a virtual display and checks the picture:
# not blank, and the HUD's notebook counter drawn where the runner put it.
# Once on desktop OpenGL and once on OpenGL ES 3.0, as a phone would run it.
#   screenshot_smoke.sh HEADLESS_BINARY OUTPUT_FOLDER
set -euo pipefail
runner="$1"
out="$2"
here="$(cd "$(dirname "$0")/../.." && pwd)"
rm -rf "$out"
mkdir -p "$out"
for api in desktop gles; do
  flag=()
  [ "$api" = gles ] && flag=(--gles)
  xvfb-run -a -s "-screen 0 1280x720x24" \
    "$runner" --screenshot "$out/$api.png" --frames 90 --size 1280x720 --data-dir "$out/data" "${flag[@]}" \
    >"$out/$api.txt"
  grep -q "^graphics: $([ "$api" = gles ] && echo 'OpenGL ES' || echo '[0-9]')" "$out/$api.txt" ||
    { echo "FAIL: the $api run did not get the context it asked for"; head -1 "$out/$api.txt"; exit 1; }
  python3 "$here/tools/check_screenshot.py" "$out/$api.png" "$out/$api.txt" '[0-9]+/[0-9]+'
done
