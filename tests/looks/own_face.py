#!/usr/bin/env python3
"""Reads FOLDER/customer1.png .. customer4.png (the hairstyle stage of each customer) and the
buttons' places ("K X Y X0,Y0,X1,Y1" a line); exits 1 unless every uncovered button's face shows
the skin of the customer whose stage it is, nearer to hers than to any other customer's, and the
six buttons of any two customers differ.
  own_face.py FOLDER BUTTONS"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "photo"))
from skin_at import rows_of  # noqa: E402

CUSTOMERS = (1, 2, 3, 4)
FACE = (350, 200)          # her cheek-free face skin on the makeover screen, between the eyes
ON_BUTTON = (0, 10)        # the same place of the small face, from a button's centre
COVERED = {5, 6}           # the lock's striped cover lies over these until a reward


def colour(shot, x, y):
    rows, bpp = shot
    return tuple(rows[y][x * bpp:x * bpp + 3])


def distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b))


def main():
    folder, places = sys.argv[1], sys.argv[2]
    buttons = []
    for line in open(places):
        k, x, y, box = line.split()
        x0, y0, x1, y1 = (int(float(v)) for v in box.split(","))
        buttons.append((int(k), round(float(x)), round(float(y)), (x0, y0, x1, y1)))
    if len(buttons) != 6:
        sys.exit(f"found {len(buttons)} hairstyle buttons, not 6")
    shots = {c: rows_of(os.path.join(folder, f"customer{c}.png")) for c in CUSTOMERS}
    skin = {c: colour(shots[c], *FACE) for c in CUSTOMERS}
    bad = 0
    for c in CUSTOMERS:
        for k, x, y, _ in buttons:
            if k in COVERED:
                continue
            seen = colour(shots[c], x + ON_BUTTON[0], y + ON_BUTTON[1])
            nearest = min(CUSTOMERS, key=lambda o: distance(seen, skin[o]))
            if nearest != c:
                print(f"customer {c}, hairstyle{k}: the face's skin {seen} is customer {nearest}'s "
                      f"{skin[nearest]}, not hers {skin[c]}")
                bad = 1

    def pixels(c):
        rows, bpp = shots[c]
        return [bytes(rows[y][x0 * bpp:x1 * bpp]) for _, _, _, (x0, y0, x1, y1) in buttons
                for y in range(y0, y1)]

    looks = {c: pixels(c) for c in CUSTOMERS}
    for a in CUSTOMERS:
        for b in CUSTOMERS:
            if a < b and looks[a] == looks[b]:
                print(f"customers {a} and {b} have the same hairstyle buttons")
                bad = 1
    sys.exit(bad)


if __name__ == "__main__":
    main()
