#!/usr/bin/env bash
# The browser test: serves the web build on loopback, has the native runner
# picture the menu for the text positions to compare with, and plays the
# page in headless Chromium (browser_test.mjs). puppeteer-core comes from
# package-lock.json, installed once into build/web-test.
#   run.sh HEADLESS_RUNNER WEB_BUILD_FOLDER OUTPUT_FOLDER
set -euo pipefail
runner="$1"
site="$2"
out="$3"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
modules="$root/build/web-test"

if ! cmp -s "$here/package-lock.json" "$modules/package-lock.json" || [ ! -d "$modules/node_modules" ]; then
  mkdir -p "$modules"
  cp "$here/package.json" "$here/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$here"/*.mjs "$modules/"

rm -rf "$out"
mkdir -p "$out"
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$runner" --screenshot "$out/native-menu.png" --frames 30 --size 1280x720 --data-dir "$out/native-data" \
  --seed 3 >"$out/native-menu.txt"

python3 "$root/tools/web_server.py" "$site" --port 0 >"$out/server.txt" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  grep -q '^http://' "$out/server.txt" && break
  sleep 0.1
done
address=$(grep -m1 '^http://' "$out/server.txt") || { cat "$out/server.txt"; exit 1; }
node "$modules/browser_test.mjs" "$address" "$out/native-menu.txt" "$out"
