#!/usr/bin/env bash
# The browser test: serves the web build on loopback, has the native runner
# picture the menu for the text positions to compare with, and plays the
# page in headless Chromium (browser_test.mjs), with puppeteer-core as
# package-lock.json pins it (modules.sh).
#   run.sh HEADLESS_RUNNER WEB_BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail
runner="$1"
site="$2"
out="$3"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"

bash "$here/modules.sh"

rm -rf "$out"
mkdir -p "$out"
# A sanitizer build's leak check would count the system's OpenGL and X
# libraries, which keep memory until exit by design.
ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x720x24" \
  "$runner" --screenshot "$out/native-menu.png" --frames 30 --size 1280x720 --data-dir "$out/native-data" \
  --seed 3 >"$out/native-menu.txt"

source "$here/serve.sh"
# Not in $(...), where the server would be a subshell's child.
serve "$site" "$out/server.txt" >"$out/address.txt"
address=$(cat "$out/address.txt")
node "$root/build/web-test/browser_test.mjs" "$address" "$out/native-menu.txt" "$out"
