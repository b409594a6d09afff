#!/usr/bin/env bash
# Plays one driver script with a fresh data folder. In the script, a line "# args: ..." gives the
# game more arguments (for example --set NAME=VALUE), and a line "#include FILE" stands for the
# lines of FILE (in tests/scripts/parts/), so scripts can share the way to a stage.
set -u
bin=$1
script=$2
here=$(dirname "$script")
data=$(mktemp -d)
flat=$(mktemp)
trap 'rm -rf "$data" "$flat"' EXIT
expand() {
  while IFS= read -r line || [ -n "$line" ]; do
    case "$line" in
      "#include "*) expand "$here/parts/${line#\#include }" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done < "$1"
}
expand "$script" > "$flat"
read -r -a args <<< "$(sed -n 's/^# args: //p' "$script" | head -n 1)"
"$bin" --headless --data-dir "$data" "${args[@]}" --script "$flat"
