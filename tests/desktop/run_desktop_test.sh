#!/bin/bash
# The game in a real window on a virtual X server: wait for the title screen, check the window
# shows a picture, press play with the mouse, open and close the exit dialog with the keys, close
# the window, then replay what the window recorded in the headless driver and check that it
# arrives at the same place.
#
#   run_desktop_test.sh MAKEOVER [ART_DIR]
#
# Needs Xvfb, xdotool and ImageMagick (import, convert); exits 77 (skipped) without them.
set -u

bin=${1:?usage: run_desktop_test.sh MAKEOVER [ART_DIR]}
art_args=()
[ $# -ge 2 ] && art_args=(--art "$2")

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d /tmp/makeover-desktop-XXXXXX)
xvfb_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  if [ -s "$work/game.err" ]; then
    echo "--- the game's stderr:"
    tail -n 40 "$work/game.err"
  fi
  if [ -s "$work/record.txt" ]; then
    echo "--- the record:"
    tail -n 20 "$work/record.txt"
  fi
  exit 1
}

# Waits until the game's stderr has the line, or fails after a generous deadline (the sanitizer
# build starts slowly).
wait_for_log() {
  local line=$1
  for _ in $(seq 1 600); do
    grep -qxF "$line" "$work/game.err" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for \"$line\""
    sleep 0.2
  done
  fail "no \"$line\" from the game"
}

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
export DISPLAY=":$(head -n 1 "$work/display")"

# Where the play button is, from the headless driver, so the test follows the art.
bounds=$(printf 'frames 400\nget playBtn\n' | "$bin" --headless "${art_args[@]}" --data-dir "$work/probe" |
  sed -n 's/^playBtn .*bounds=\([^ ]*\).*/\1/p')
[ -n "$bounds" ] || fail "the headless driver did not find playBtn"
IFS=, read -r bx0 by0 bx1 by1 <<<"$bounds"

# No audio device and no session bus here: the game must run all the same.
SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=disabled: \
  "$bin" "${art_args[@]}" --ads none --data-dir "$work/data" --record "$work/record.txt" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!

wid=$(xdotool search --sync --onlyvisible --name '^Makeover$' | head -n 1)
[ -n "$wid" ] || fail "no game window"
wait_for_log "log: f2"  # the title screen is up
sleep 0.5               # a few frames more, so the window shows it

# The window shows a picture, not one flat colour.
import -window "$wid" "$work/title.png" || fail "cannot take a screenshot"
colours=$(convert "$work/title.png" -format %k info:)
[ "$colours" -gt 100 ] || fail "the window looks blank ($colours colours)"

# Press play: stage units to window pixels through the window's letterbox.
eval "$(xdotool getwindowgeometry --shell "$wid")"
read -r px py <<<"$(awk -v w="$WIDTH" -v h="$HEIGHT" -v x0="$bx0" -v y0="$by0" -v x1="$bx1" -v y1="$by1" 'BEGIN {
  s = w / 800; if (h / 480 < s) s = h / 480
  left = int((w - 800 * s) / 2); top = int((h - 480 * s) / 2)
  printf "%d %d\n", left + (x0 + x1) / 2 * s, top + (y0 + y1) / 2 * s }')"
xdotool mousemove --window "$wid" "$px" "$py"
sleep 0.3
xdotool click 1
wait_for_log "log: Level 1 tracing..."

# Back opens the exit dialog; search closes it again.
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key Escape
wait_for_log "log: Back key is pressed."
xdotool key ctrl+f
wait_for_log "log: Search key is pressed."
sleep 0.3

# Closing the window (SIGTERM arrives as SDL's quit) ends the game cleanly.
kill -TERM "$game_pid"
wait "$game_pid"
rc=$?
game_pid=
[ "$rc" -eq 0 ] || fail "the game exited with $rc after closing its window"

grep -q '^down ' "$work/record.txt" || fail "the record has no press"
grep -qx 'key back' "$work/record.txt" || fail "the record has no back key"

# The replay reaches the same screen, with the dialog closed.
{
  cat "$work/record.txt"
  echo "expect state screen=Level_1 dialog=hidden"
} >"$work/replay.txt"
"$bin" --headless "${art_args[@]}" --data-dir "$work/replay-data" --script "$work/replay.txt" >"$work/replay.out" 2>&1
rc=$?
if [ "$rc" -ne 0 ]; then
  tail -n 20 "$work/replay.out"
  fail "the replay of the record exited with $rc"
fi
echo "ok: the window played to Level_1 and the replay of its record arrived there too"
