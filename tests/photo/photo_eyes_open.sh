#!/usr/bin/env bash
# The photo of the finished look shows her eyes open, though the camera clicks while her pose
# makes her eyes happy arcs or while she blinks: the pupils of both eyes show in the photo and in
# the album's copy, not the skin of shut lids.
#   photo_eyes_open.sh MAKEOVER
set -u
bin=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Her pupils, in the photo (twice the stage's size) and in the album (the stage's size).
photo_pupils="448,214 514,214"
album_pupils="224,107 257,107"

# moment: driver lines that bring her eyes shut on the finished look
check() {
  local name=$1 moment=$2 dir="$work/$1"
  mkdir -p "$dir"
  printf 'frames 302\ntap playBtn\nshow . 16\n%b\ntap photo_btn\nexpect ochi frame=1\nexpect ochi.blink frame=1\n' \
    "$moment" >"$dir/script.txt"
  "$bin" --headless --ads none --data-dir "$dir/data" --script "$dir/script.txt" >"$dir/out.txt" 2>&1 || {
    echo "$name:"; cat "$dir/out.txt"; return 1
  }
  local photo album
  photo=$(sed -n 's/^photo: //p' "$dir/out.txt")
  album=$(sed -n 's/^album: //p' "$dir/out.txt")
  [ -s "$photo" ] && [ -s "$album" ] || { echo "$name: no photo kept"; cat "$dir/out.txt"; return 1; }
  local bad=0 p
  for p in $photo_pupils; do python3 "$here/skin_at.py" "$photo" "!$p" || bad=1; done
  for p in $album_pupils; do python3 "$here/skin_at.py" "$album" "!$p" || bad=1; done
  [ $bad = 0 ] || echo "$name: her eyes are shut in the photo"
  return $bad
}

status=0
# Her eyes are happy arcs, as her pose makes them whenever her head comes back from a side.
check happy 'show ochi 2' || status=1
# Her eyes are shut in the middle of a blink.
check blink 'show ochi.blink 62\nexpect ochi frame=1' || status=1
exit $status
