#!/usr/bin/env bash
# Builds the web game, serves it on a free localhost port and runs the browser tests in Debian's
# chromium (installed here if missing; playwright-core never downloads a browser). The screen
# comparisons and the faulty-pack test run the desktop build too: MAKEOVER_NATIVE, by default
# build/dev/makeover. Exits non-zero when a test fails. WEB_QUERY='&unchecked' (for developers)
# plays an art pack that lacks some of what the game needs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
native=${MAKEOVER_NATIVE:-$root/build/dev/makeover}
if [ ! -x "$native" ]; then
  echo "run_web_tests: no desktop build at $native (cmake --preset dev && cmake --build build/dev)" >&2
  exit 2
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! command -v chromium >/dev/null; then
  echo "run_web_tests: installing chromium"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq chromium >/dev/null
fi

# The pictures' measures go into the site by the same build the pages are compared with.
MAKEOVER=$native "$root/tools/web-build"

cd "$here"
if [ ! -f node_modules/playwright-core/package.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi

log=$(mktemp)
python3 "$root/platform/web/serve.py" "$root/build/web/site" --host 127.0.0.1 --port 0 >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 100); do
  [ -s "$log" ] && break
  kill -0 "$server" 2>/dev/null || { cat "$log" >&2; exit 2; }
  sleep 0.1
done
url=$(head -n 1 "$log")
echo "run_web_tests: serving build/web/site at $url"

# The screens compared are kept for a look: build/web/screenshots.
BASE_URL=$url MAKEOVER_NATIVE=$native WEB_SCREENSHOTS=${WEB_SCREENSHOTS:-$root/build/web/screenshots} \
  node --test "$here"/*.test.mjs
