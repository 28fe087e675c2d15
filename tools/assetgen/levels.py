"""data/levels/: writes the designed levels as "level1.txt", "level2.txt", ...
in the canonical level form, after refusing any level that breaks the
rules: wrong size or codes, a power-up off a brick, a breakable brick sealed
in by fixed bricks, a fixed brick that can trap the ball, a track name that
is no shipped track, or a level that the computer player cannot clear from
every launch angle.
"""
import os
from multiprocessing import Pool

from . import levelcheck
from .leveldesigns import LEVELS
from .music import TRACKS
from .paths import LEVELS as LEVEL_FOLDER, ensure
from .styles import PADDLE_W

BRICK_CODES = set(".123456789#")
POWERUP_CODES = set("SELFIW")


def grid_of(design):
    if "half" in design:
        return [half + half[::-1] for half in design["half"]]
    return list(design["rows"])


def validate(number, design):
    rows = grid_of(design)
    where = f"level {number} ({design['title']})"
    if len(rows) != levelcheck.ROWS or any(len(r) != levelcheck.COLUMNS for r in rows):
        raise SystemExit(f"{where}: not 10 rows of 20 cells")
    if any(code not in BRICK_CODES for row in rows for code in row):
        raise SystemExit(f"{where}: unknown brick code")
    if not any(code in "123456789" for row in rows for code in row):
        raise SystemExit(f"{where}: no breakable brick")
    for r, c, letter in design["powerups"]:
        if letter not in POWERUP_CODES or rows[r][c] == ".":
            raise SystemExit(f"{where}: power-up {letter} at row {r}, column {c} is not on a brick")
    sealed = levelcheck.unreachable(rows)
    if sealed:
        raise SystemExit(f"{where}: bricks sealed in by fixed bricks at {sealed}")
    traps = levelcheck.trapping_fixed(rows)
    if traps:
        raise SystemExit(f"{where}: fixed bricks that can trap the ball at {traps}")
    if design["music"] not in {track.FILE for track in TRACKS}:
        raise SystemExit(f"{where}: no track named {design['music']}")
    return rows


def _autoplay(job):
    number, rows, angle = job
    return number, angle, levelcheck.autoplay(rows, angle, PADDLE_W)


def clear_steps(grids):
    """Steps the computer player needs for each level, from every launch
    angle; refuses a level that it cannot clear from one of them."""
    jobs = [(number, rows, angle) for number, rows in grids.items()
            for angle in levelcheck.launch_angles()]
    steps = {number: [] for number in grids}
    with Pool() as pool:
        for number, angle, result in pool.imap_unordered(_autoplay, jobs, chunksize=4):
            if result is None:
                raise SystemExit(f"level {number}: the computer player cannot clear it "
                                 f"from {angle:g} degrees")
            steps[number].append(result)
    return steps


def canonical(rows, powerups, name):
    """The level text exactly as the editor writes it."""
    letters = {(r, c): letter for r, c, letter in powerups}
    lines = ["".join(code + letters.get((r, c), ".") for c, code in enumerate(row))
             for r, row in enumerate(rows)]
    return "".join(line + "\r\n" for line in lines) + ":\r\n" + name + "\r\n"


def generate():
    ensure(LEVEL_FOLDER)
    grids = {number: validate(number, design) for number, design in enumerate(LEVELS, start=1)}
    steps = clear_steps(grids)
    for number, design in enumerate(LEVELS, start=1):
        rows = grids[number]
        hits = sum((int(code) - 1) // 3 + 1 for row in rows for code in row if code.isdigit())
        fixed = sum(row.count("#") for row in rows)
        print(f"  level{number}.txt {design['title']:<12} {design['music']:<12} "
              f"hits {hits:3d} fixed {fixed:2d} computer player {max(steps[number])} steps at most")
        with open(os.path.join(LEVEL_FOLDER, f"level{number}.txt"), "w", newline="",
                  encoding="ascii") as f:
            f.write(canonical(rows, design["powerups"], design["music"]))
