#!/usr/bin/env bash
# Plays one driver script with a fresh data folder. Lines of the script that the runner reads:
#   # args: ...           more arguments for the game (for example --set NAME=VALUE)
#   #include FILE         the lines of tests/scripts/parts/FILE, so scripts share the way to a stage
#   #restart              ends this run of the game and starts another on the same data folder
#   #storefile FILE TEXT  writes TEXT into FILE of the data folder before the run starts
# The game runs in a scratch folder of its own, so what a script writes (a screenshot) is left
# in no checkout.
set -u
bin=$(realpath "$1")
script=$(realpath "$2")
here=$(dirname "$script")
data=$(mktemp -d)
scratch=$(mktemp -d)
flat=$(mktemp)
run=$(mktemp)
trap 'rm -rf "$data" "$scratch" "$flat" "$run"' EXIT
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
play() {
  (cd "$scratch" && "$bin" --headless --data-dir "$data" "${args[@]}" --script "$run") || exit $?
  : > "$run"
}
: > "$run"
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    "#restart") play ;;
    "#storefile "*)
      rest=${line#\#storefile }
      mkdir -p "$(dirname "$data/${rest%% *}")"
      printf '%s' "${rest#* }" > "$data/${rest%% *}" ;;
    *) printf '%s\n' "$line" >> "$run" ;;
  esac
done < "$flat"
play
