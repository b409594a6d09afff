#!/usr/bin/env bash
# Each customer sees herself on the hairstyle buttons: the face on every button has her own skin,
# and no two customers' buttons look the same (her hair and eyes are on them too).
#   hairstyle_buttons.sh MAKEOVER
set -u
bin=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for c in 1 2 3 4; do
  {
    echo "frames 302"
    echo "tap Level_btn"
    echo "tap customer$c"
    echo "show . 7"
    echo "expect state stage=7 customer=$c"
    for k in 1 2 3 4 5 6; do echo "get hairstyle$k"; done
    echo "screenshot $work/customer$c.png 1"
  } >"$work/script$c.txt"
  "$bin" --headless --ads none --data-dir "$work/data$c" --script "$work/script$c.txt" >"$work/out$c.txt" 2>&1 || {
    cat "$work/out$c.txt"
    exit 1
  }
done
# where the buttons are, from the driver: "hairstyleK ... x=X y=Y ... bounds=X0,Y0,X1,Y1 ..."
sed -n 's/^hairstyle\([0-9]\) .* x=\([^ ]*\) y=\([^ ]*\) .*bounds=\([^ ]*\) .*/\1 \2 \3 \4/p' "$work/out1.txt" >"$work/buttons.txt"
python3 "$here/own_face.py" "$work" "$work/buttons.txt"
