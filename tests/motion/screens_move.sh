#!/usr/bin/env bash
# Nothing stands still: two screenshots one second apart differ on the title, on the level
# selection, at the start of every stage of the makeover, on the trophy of the closing advert
# break and on the finished look. Plays the game in the headless driver without adverts.
#   screens_move.sh MAKEOVER
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Two screenshots of what shows now, one second of the game's clock apart.
pair() {
  printf 'screenshot %s/%s-a.png\nwait 1000\nscreenshot %s/%s-b.png\n' "$work" "$1" "$work" "$1"
}
{
  echo "frames 302"
  pair title
  echo "tap Level_btn"
  echo "frames 1"
  pair levels
  echo "tap title_btn"
  echo "frames 1"
  echo "tap playBtn"
  echo "frames 1"
  pair stage1
  for n in $(seq 2 15); do
    echo "show . $n"
    pair "stage$n"
  done
  # the closing advert break: its trophy, then the finished look it leads to
  echo "tap flori1"
  echo "tap next1"
  echo "wait 200"
  pair trophy
  echo "wait 2000"
  echo 'expect state stage=16'
  pair finished
} >"$work/script.txt"

"$bin" --headless --ads none --data-dir "$work/data" --script "$work/script.txt" >"$work/out.txt" 2>&1 || {
  cat "$work/out.txt"
  exit 1
}
failed=0
for a in "$work"/*-a.png; do
  name=$(basename "$a" -a.png)
  b="$work/$name-b.png"
  [ -s "$a" ] && [ -s "$b" ] || { echo "$name: no screenshot"; failed=1; continue; }
  if cmp -s "$a" "$b"; then
    echo "$name: the two screenshots one second apart are the same"
    failed=1
  fi
done
exit $failed
