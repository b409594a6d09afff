"""The stage table of the game, makeover/stages.json, as the drawing modules need it: how many
frames the makeover screen has, which stage each lock and each wardrobe category is on. Row N of
the table is stage N, frame N of the makeover screen."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(os.path.dirname(os.path.dirname(HERE)), "makeover", "stages.json")

with open(TABLE, encoding="utf-8") as f:
    ROWS = [dict(row, stage=n) for n, row in enumerate(json.load(f)["stages"], start=1)]

COUNT = len(ROWS)


def lock_stage(clip):
    """The stage whose lock is `clip`."""
    return next(r["stage"] for r in ROWS if r.get("lock", {}).get("clip") == clip)


def lock_span():
    """The first and the last stage with a lock."""
    stages = [r["stage"] for r in ROWS if "lock" in r]
    return min(stages), max(stages)


def wardrobe_rows():
    """The choice grids with item controls: the clothes categories, in stage order."""
    return [r for r in ROWS if r["kind"] == "choice grid" and "items" in r]


def wardrobe_stage(items):
    """The stage of the category whose item controls are named `items`."""
    return next(r["stage"] for r in wardrobe_rows() if r["items"] == items)


def wardrobe_span():
    rows = wardrobe_rows()
    return rows[0]["stage"], rows[-1]["stage"]
