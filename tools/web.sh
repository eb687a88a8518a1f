#!/usr/bin/env bash
# Builds the game for the browser and serves it: installs what the web build
# needs (Emscripten and the rest, from Debian), builds SDL2, Bullet and
# Recast/Detour for WebAssembly once (tools/web-libs.sh), builds the game
# with the web preset into build/web, and serves build/web/app/web on
# http://127.0.0.1:8024/ until Ctrl-C.
#
#   bash tools/web.sh                  serve on this machine only
#   bash tools/web.sh --port 9000      another port
#   bash tools/web.sh --host 0.0.0.0   let other machines in, such as a phone
#                                      on the same network (only when asked)
#   bash tools/web.sh --build-only     build, and do not serve
set -euo pipefail
cd "$(dirname "$0")/.."
say() { echo "web: $*" >&2; }

serve=1
server_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) serve=0 ;;
        --host | --port)
            [ $# -ge 2 ] || { say "$1 needs a value"; exit 2; }
            server_args+=("$1" "$2")
            shift
            ;;
        *) say "unknown option $1 (known: --host ADDRESS, --port N, --build-only)"; exit 2 ;;
    esac
    shift
done

say "step 1 of 3: the Debian packages the web build needs (missing ones are installed)"
bash tools/install-deps.sh --web
say "step 2 of 3: SDL2, Bullet and Recast/Detour for WebAssembly (built once, in build/web-libs)"
bash tools/web-libs.sh
say "step 3 of 3: the game for the browser, in build/web"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --preset web >/dev/null
cmake --build --preset web
[ "$serve" = 1 ] || exit 0

say "serving build/web/app/web; open the address below in a browser, Ctrl-C stops"
exec python3 tools/web_server.py build/web/app/web "${server_args[@]}"
