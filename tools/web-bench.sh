#!/usr/bin/env bash
# Measures the browser game beside the WebGL 2 floor page (bench/web) in the
# same headless Chromium with its frame-rate limit off, and prints the
# ratios: start-up, frame time p50, renderer peak memory, and what a phone
# downloads, raw and compressed as served. The machine may be shared: read
# only the ratios of one run.
#   bash tools/web-bench.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/web.sh --build-only
bash tests/web/modules.sh
out=build/web-test/bench
mkdir -p "$out"
source tests/web/serve.sh
serve build/web/app/web "$out/game-server.txt" >"$out/game-address.txt"
serve bench/web "$out/floor-server.txt" >"$out/floor-address.txt"
site=build/web/app/web
# What a phone downloads: every file of the page, raw and gzip-compressed as
# tools/web_server.py sends it (level 6; PNGs as they are).
raw=0 served=0
for f in index.html page.css loader.js manifest.webmanifest icon-192.png icon-512.png files.json sw.js \
  school.js school.wasm school.data; do
  raw=$((raw + $(stat -c %s "$site/$f")))
  case "$f" in
    *.png) served=$((served + $(stat -c %s "$site/$f"))) ;;
    *) served=$((served + $(gzip -6 -c "$site/$f" | wc -c))) ;;
  esac
done
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1048576 }'; }
echo "what a phone downloads: $(mb "$raw") raw, $(mb "$served") compressed as served"
node build/web-test/web_bench.mjs "$(cat "$out/game-address.txt")" "$(cat "$out/floor-address.txt")floor.html" \
  "${1:-3}"
