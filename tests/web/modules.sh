#!/usr/bin/env bash
# Puts puppeteer-core, as pinned in package-lock.json, and the browser
# scripts (tests/web and bench/web) into build/web-test, where node runs them.
# npm runs again only when the lock file changed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
modules="$root/build/web-test"
if ! cmp -s "$here/package-lock.json" "$modules/package-lock.json" || [ ! -d "$modules/node_modules" ]; then
  mkdir -p "$modules"
  cp "$here/package.json" "$here/package-lock.json" "$modules/"
  (cd "$modules" && npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$here"/*.mjs "$root"/bench/web/*.mjs "$modules/"
