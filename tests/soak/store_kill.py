#!/usr/bin/env python3
"""Kills the game with SIGKILL while it saves unlocks, again and again, on one data folder.

    store_kill.py MAKEOVER [ROUNDS]

Each round plays every lock stage and earns its reward, so the game flushes one store after the
other, and is killed at a random moment. After each kill every store must be a whole store the
game wrote (or absent), no unlock that was saved before or confirmed during the round may be
lost, and once the game has started again no temporary file of a flush may be left. Between
rounds a few stores are removed, so that the next round has unlocks to save again.
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LOCKS = [(4, '1', 'SaveData'), (5, '222', 'SaveData222'), (7, 'abc2', 'SaveDataabc2'),
         (8, '333', 'SaveData333'), (9, '444', 'SaveData444'), (10, '555', 'SaveData555'),
         (11, '777', 'SaveData777'), (12, '888', 'SaveData888'), (13, '999', 'SaveData999'),
         (14, 'abc', 'SaveDataabc'), (15, 'abc1', 'SaveDataabc1')]

UNLOCK_ALL = ['frames 302', 'tap playBtn'] + [
    line for stage, _, _ in LOCKS for line in (f'show . {stage}', 'ad event rewarded')]


def fail(message):
    print('FAIL: ' + message)
    sys.exit(1)


def stored(data, suffix, store):
    """The unlock value a store holds: None when absent; fails on a damaged store."""
    path = os.path.join(data, store + '.json')
    if not os.path.exists(path):
        return None
    with open(path, 'rb') as f:
        raw = f.read()
    try:
        doc = json.loads(raw)
    except ValueError:
        fail(f'{store} is damaged: {raw[:200]!r}')
    if doc != {'video' + suffix: '2'}:
        fail(f'{store} holds {doc!r}')
    return doc['video' + suffix]


def main():
    game = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    work = tempfile.mkdtemp(prefix='makeover-store-kill-')
    data = os.path.join(work, 'data')
    script = os.path.join(work, 'unlock_all.txt')
    with open(script, 'w') as f:
        f.write('\n'.join(UNLOCK_ALL) + '\n')
    rng = random.Random(int(os.environ.get('STORE_KILL_SEED', '1')))
    kills_during_saves = 0
    left_by_kills = 0
    try:
        for round_ in range(1, rounds + 1):
            # Removing some stores gives this round unlocks to save.
            for _, _, store in rng.sample(LOCKS, rng.randint(3, len(LOCKS))):
                path = os.path.join(data, store + '.json')
                if os.path.exists(path):
                    os.unlink(path)
            before = {suffix for _, suffix, store in LOCKS if stored(data, suffix, store)}
            run = subprocess.Popen([game, '--headless', '--data-dir', data, '--script', script],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            # The saves follow the first stage entry within a few milliseconds: the kill falls
            # somewhere among them.
            printed = ''
            for line in run.stdout:
                printed += line
                if 'Level 1 tracing...' in line:
                    break
            time.sleep(rng.uniform(0, 0.025))
            run.send_signal(signal.SIGKILL)
            printed += run.stdout.read()
            run.wait()
            confirmed = {suffix for _, suffix, _ in LOCKS if f'lock{suffix}_invizibil' in printed}
            saving = 'lock1_invizibil' in printed and f'lock{LOCKS[-1][1]}_invizibil' not in printed
            kills_during_saves += saving
            for _, suffix, store in LOCKS:
                value = stored(data, suffix, store)
                if value is None and (suffix in before or suffix in confirmed):
                    fail(f'round {round_}: the unlock of {store} was lost')
            left_by_kills += sum('.tmp' in name for name in os.listdir(data))
            # The next start clears what a killed flush left.
            subprocess.run([game, '--headless', '--data-dir', data], input=b'frames 1\n',
                           stdout=subprocess.DEVNULL, check=True)
            stray = [name for name in os.listdir(data) if '.tmp' in name]
            if stray:
                fail(f'round {round_}: temporary files left after the next start: {stray}')
        print(f'ok: {rounds} kills of the game ({kills_during_saves} while it was saving unlocks, '
              f'{left_by_kills} temporary files left by the kills): 0 stores damaged, 0 unlocks lost, '
              '0 temporary files after the next start')
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
