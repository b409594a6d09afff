#!/usr/bin/env bash
# The photo of the finished look keeps her whole with the salon behind her, in the middle of a
# square as tall as the stage (at twice the stage's size: 960 x 960 pixels), not the whole stage
# with the empty tool board at its side. Her face and her legs show in it, not the salon behind
# them.
#   photo_frame.sh MAKEOVER
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'frames 302\ntap playBtn\nshow . 16\ntap photo_btn\n' >"$work/script.txt"
"$bin" --headless --ads none --data-dir "$work/data" --script "$work/script.txt" >"$work/out.txt" 2>&1 || {
  cat "$work/out.txt"
  exit 1
}
photo=$(sed -n 's/^photo: //p' "$work/out.txt")
[ -s "$photo" ] || { echo "no photo kept"; cat "$work/out.txt"; exit 1; }
# width and height, big-endian, in the PNG's header chunk
size=$(od -An -tu1 -j16 -N8 "$photo" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
[ "$size" = 960x960 ] || { echo "the photo is $size, not 960x960"; exit 1; }
python3 "$(dirname "$0")/skin_at.py" "$photo" 480,200 455,680 520,680 || exit 1
