#!/usr/bin/env bash
# Starts promo_server.py on a free port of 127.0.0.1, runs the test program against it, and
# stops the server again.
#   run_promo_test.sh PROMO_PICTURE_TEST
set -u
here=$(cd "$(dirname "$0")" && pwd)
port_file=$(mktemp)
python3 "$here/promo_server.py" >"$port_file" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$port_file"' EXIT
for _ in $(seq 1 100); do
  [ -s "$port_file" ] && break
  sleep 0.1
done
[ -s "$port_file" ] || { echo "FAIL: the test server did not start"; exit 1; }
PROMO_BASE="http://127.0.0.1:$(head -n 1 "$port_file")" "$1"
