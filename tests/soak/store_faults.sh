#!/usr/bin/env bash
# The stores when the disk fails them, each case in a mount namespace of its own so that nothing
# stays mounted:
#   store_faults.sh readonly MAKEOVER   a data folder on a read-only file system
#   store_faults.sh full MAKEOVER       a data folder on a full file system (a small tmpfs)
#   store_faults.sh fsize MAKEOVER      a file size limit of 0 (no mount needed)
# In each the game must not crash (a file size limit must not kill it), a reward must open its
# lock for the run, and the store that was there must stay as it was. Exits 77 (skipped) where it
# cannot mount.
set -u
here=$(cd "$(dirname "$0")" && pwd)
mode=$1
bin=$2

fail() {
  echo "FAIL: $*"
  exit 1
}

# Runs the rest of this script again inside a new mount namespace, with a tmpfs at $mnt.
if [ "$mode" != fsize ] && [ -z "${STORE_FAULTS_INSIDE:-}" ]; then
  if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "skipped: cannot make a mount namespace here (unshare --mount needs root)"
    exit 77
  fi
  exec env STORE_FAULTS_INSIDE=1 unshare --mount --propagation private "$0" "$@"
fi

work=$(mktemp -d /tmp/makeover-store-faults-XXXXXX)
trap 'umount "$work/mnt" 2>/dev/null; rm -rf "$work"' EXIT

# Plays the unlock script with the data folder $1; the rest are more expect lines.
play_unlock() {
  local data=$1
  shift
  { cat "$here/unlock_with_reward.txt"; printf '%s\n' "$@"; } >"$work/script.txt"
  "$bin" --headless --data-dir "$data" --script "$work/script.txt" >"$work/out.txt" 2>&1
  local rc=$?
  if [ $rc -ne 0 ]; then
    tail -n 20 "$work/out.txt"
    fail "the game exited with $rc"
  fi
}

case "$mode" in
  readonly|full)
    mkdir -p "$work/mnt"
    if ! mount -t tmpfs -o size=256k tmpfs "$work/mnt" 2>/dev/null; then
      echo "skipped: cannot mount a tmpfs here"
      exit 77
    fi
    data=$work/mnt/data
    mkdir -p "$data"
    # A store the game wrote in an earlier run: it must survive the failed saves.
    old='{"video1":"3"}'
    printf '%s\n' "$old" >"$data/SaveData.json"
    if [ "$mode" = readonly ]; then
      mount -o remount,ro "$work/mnt" || fail "cannot make the tmpfs read-only"
      touch "$data/probe" 2>/dev/null && fail "the read-only folder takes files"
    else
      # Fill it: every block taken, so no store can be written.
      dd if=/dev/zero of="$work/mnt/fill" bs=4k >/dev/null 2>&1
      printf x >"$data/probe" 2>/dev/null && [ -s "$data/probe" ] && fail "the full disk takes more"
      rm -f "$data/probe"
      dd if=/dev/zero of="$work/mnt/fill2" bs=1 >/dev/null 2>&1  # the last bytes too
    fi
    play_unlock "$data" 'expect lock222 visible=0' 'expect log "could not save SaveData222"'
    [ "$(cat "$data/SaveData.json")" = "$old" ] || fail "the earlier store changed: $(cat "$data/SaveData.json")"
    [ -e "$data/SaveData222.json" ] && fail "a store appeared on a disk that cannot take one"
    ls "$data" | grep -q '\.tmp' && fail "a temporary file was left: $(ls "$data")"
    echo "ok: on a $mode disk the reward opened the lock for the run and the old store is intact"
    ;;
  fsize)
    data=$work/data
    mkdir -p "$data"
    old='{"video1":"3"}'
    printf '%s\n' "$old" >"$data/SaveData.json"
    # Under `ulimit -f 0` a write that grows a file raises SIGXFSZ, which ends a process that
    # does not ignore it.
    { cat "$here/unlock_with_reward.txt"; printf '%s\n' 'expect lock222 visible=0' 'expect log "could not save SaveData222"'; } >"$work/script.txt"
    (ulimit -f 0 && exec "$bin" --headless --data-dir "$data" --script "$work/script.txt") >"$work/out.txt" 2>&1
    rc=$?
    if [ $rc -ne 0 ]; then
      tail -n 20 "$work/out.txt"
      fail "under a file size limit the game exited with $rc"
    fi
    [ "$(cat "$data/SaveData.json")" = "$old" ] || fail "the earlier store changed: $(cat "$data/SaveData.json")"
    [ -s "$data/SaveData222.json" ] && fail "a store was written past the file size limit"
    ls "$data" | grep -q '\.tmp' && fail "a temporary file was left: $(ls "$data")"
    echo "ok: under a file size limit the failed save was logged and the lock opened for the run"
    ;;
  *)
    fail "mode is readonly, full or fsize"
    ;;
esac
