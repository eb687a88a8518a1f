# Sourced by the browser test and the benchmark: `serve FOLDER LOG` starts
# tools/web_server.py on a free loopback port, prints its address, and stops
# it when the calling script exits.
servers=()
trap 'for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
serve() {
  local folder="$1" log="$2"
  python3 "$(dirname "${BASH_SOURCE[0]}")/../../tools/web_server.py" "$folder" --port 0 >"$log" 2>&1 &
  servers+=($!)
  for _ in $(seq 100); do
    grep -qs '^http://' "$log" && break
    sleep 0.1
  done
  grep -m1 '^http://' "$log" || { cat "$log" >&2; return 1; }
}
