#!/usr/bin/env bash
# Plays one driver script with a fresh data folder. A line "# args: ..." in the script gives the
# game more arguments (for example --set NAME=VALUE).
set -u
bin=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
read -r -a args <<< "$(sed -n 's/^# args: //p' "$script" | head -n 1)"
"$bin" --headless --data-dir "$data" "${args[@]}" --script "$script"
