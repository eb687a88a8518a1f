#!/usr/bin/env bash
# SIGTERM while the screenshot mode renders: the runner ends its loop, saves
# the wallet and exits with code 0.
#   stop_signal.sh HEADLESS_BINARY OUTPUT_FOLDER
set -euo pipefail
runner="$1"
out="$2"
rm -rf "$out"
mkdir -p "$out"
# The inner shell notes the runner's pid and hands back its exit code.
xvfb-run -a -s "-screen 0 640x360x24" bash -c '"$0" "$@" & echo $! >"'"$out"'/pid"; wait $!' \
  "$runner" --screenshot "$out/shot.png" --frames 1000000 --size 640x360 --data-dir "$out/data" \
  >"$out/runner.txt" 2>&1 &
wrapper=$!
# Wait until the game is past its start (its nav cache is written then).
for _ in $(seq 1 600); do
  [ -s "$out/pid" ] && [ -d "$out/data/cache" ] && break
  sleep 0.1
done
[ -s "$out/pid" ] || { echo "the runner did not start"; exit 1; }
sleep 3
kill -TERM "$(cat "$out/pid")"
set +e
wait "$wrapper"
code=$?
set -e
cat "$out/runner.txt"
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM"; exit 1; }
[ -s "$out/data/Save/PlayerData" ] || { echo "no wallet saved"; exit 1; }
echo "stopped with code 0 and the wallet saved"
