#!/usr/bin/env python3
"""Two copies of the game on one data folder, their steps interleaved: each enters lock stages
and earns rewards in turn, and enters again stages whose store the other changed meanwhile.

    two_copies.py MAKEOVER [ROUNDS]

No unlock either copy earned may be lost, in the files or for a third copy started afterwards.
"""
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile

LOCKS = [(4, '1', 'SaveData'), (5, '222', 'SaveData222'), (7, 'abc2', 'SaveDataabc2'),
         (8, '333', 'SaveData333'), (9, '444', 'SaveData444'), (10, '555', 'SaveData555'),
         (11, '777', 'SaveData777'), (12, '888', 'SaveData888'), (13, '999', 'SaveData999'),
         (14, 'abc', 'SaveDataabc'), (15, 'abc1', 'SaveDataabc1')]


class Copy:
    """One game played line by line through its standard input."""

    def __init__(self, game, data):
        self.proc = subprocess.Popen([game, '--headless', '--data-dir', data], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1)
        self.run('frames 302', 'tap playBtn')

    def run(self, *lines):
        """Runs the lines, then waits for the game to have handled them all."""
        for line in lines + ('state',):
            self.proc.stdin.write(line + '\n')
        self.proc.stdin.flush()
        printed = []
        for out in self.proc.stdout:
            if out.startswith('screen='):
                return printed
            if out.startswith('error'):
                raise SystemExit('FAIL: ' + out.strip())
            printed.append(out.rstrip('\n'))
        raise SystemExit('FAIL: the game ended: ' + '\n'.join(printed[-10:]))

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def main():
    game = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    rng = random.Random(int(os.environ.get('TWO_COPIES_SEED', '1')))
    work = tempfile.mkdtemp(prefix='makeover-two-copies-')
    lost = 0
    earned_in_all = 0
    try:
        for round_ in range(1, rounds + 1):
            data = os.path.join(work, f'data{round_}')
            a, b = Copy(game, data), Copy(game, data)
            earned = set()
            for _ in range(40):
                copy = rng.choice([a, b])
                stage, suffix, _ = rng.choice(LOCKS)
                if rng.random() < 0.4:
                    copy.run(f'show . {stage}', 'ad event rewarded')
                    earned.add(suffix)
                else:
                    copy.run(f'show . {stage}')  # enters the stage: the store is read and flushed
            a.close()
            b.close()
            earned_in_all += len(earned)
            for _, suffix, store in LOCKS:
                path = os.path.join(data, store + '.json')
                value = json.load(open(path)).get('video' + suffix) if os.path.exists(path) else None
                if suffix in earned and value != '2':
                    print(f'round {round_}: the unlock of {store} was lost (the store holds {value!r})')
                    lost += 1
            # A third copy sees every unlock.
            third = Copy(game, data)
            for stage, suffix, _ in LOCKS:
                printed = third.run(f'show . {stage}')
                if suffix in earned and f'log: lock{suffix}_invizibil' not in printed:
                    print(f'round {round_}: a new copy of the game shows lock{suffix} again')
                    lost += 1
            third.close()
        if lost:
            print(f'FAIL: {lost} of {earned_in_all} unlocks lost')
            sys.exit(1)
        print(f'ok: two copies over {rounds} rounds earned {earned_in_all} unlocks; 0 lost')
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
