"""editor/images/: the level editor's palette bitmaps and toolbar pictures.

The palette bitmaps show the default skin's bricks and the first frame of
each power-up capsule, so a designer paints with what the player will see.
The toolbar pictures are 16 x 16 with transparency.
"""
import os

import numpy as np

from .paths import EDITOR_IMAGES, ensure
from .pixels import save_bmp, save_rgba_png
from .skins import DEFAULT_STYLE

# The level format's editor bitmap names, in its table order.
BRICK_BITMAPS = [f"brick{kind:03d}.bmp" for kind in range(1, 10)]
FIXED_BITMAP = "brick_fixed.bmp"
POWERUP_BITMAPS = ["pu_blue.bmp", "pu_vio.bmp", "pu_yellow.bmp", "pu_grey.bmp",
                   "pu_green.bmp", "pu_braun.bmp"]

_PALETTE = {
    ".": (0, 0, 0, 0),
    "k": (30, 30, 40, 255),      # outline
    "w": (255, 255, 255, 255),
    "g": (190, 195, 205, 255),   # light grey
    "d": (110, 115, 125, 255),   # dark grey
    "y": (250, 200, 50, 255),    # pencil body
    "o": (200, 120, 30, 255),    # pencil shade
    "t": (240, 200, 160, 255),   # wood
    "p": (245, 120, 150, 255),   # eraser
    "P": (190, 70, 100, 255),    # eraser shade
    "b": (50, 110, 220, 255),    # blue
    "B": (25, 60, 140, 255),     # dark blue
    "e": (60, 190, 80, 255),     # green
    "E": (30, 120, 45, 255),     # dark green
    "K": (150, 230, 160, 255),   # highlight on the play triangle
}

TOOLBAR = {
    "erase.png": [
        "................",
        "................",
        "........kkk.....",
        ".......kpppk....",
        "......kpppppk...",
        ".....kpppppppk..",
        "....kpppppppPk..",
        "...kwkppppppPk..",
        "..kwwwkppppPk...",
        ".kwwwwwkppPk....",
        ".kgwwwwwkPk.....",
        "..kgwwwwwk......",
        "...kgwwwk.......",
        "....kkkk........",
        "................",
        "................",
    ],
    "draw.png": [
        "................",
        "...........kk...",
        "..........kppk..",
        ".........kyPPk..",
        "........kyyok...",
        ".......kyyok....",
        "......kyyok.....",
        ".....kyyok......",
        "....kyyok.......",
        "...kyyok........",
        "..ktyok.........",
        "..kttk..........",
        ".kdtk...........",
        ".kkk............",
        "................",
        "................",
    ],
    "new.png": [
        "................",
        "..kkkkkkkk......",
        "..kwwwwwwkk.....",
        "..kwwwwwwkgk....",
        "..kwwwwwwkkkk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwwwwk...",
        "..kwwwwwwkkkk...",
        "..kwwwwwwkeek...",
        "..kwwwwkkkeekkk.",
        "..kwwwwkeeeeeek.",
        "..kkkkkkeeeeeek.",
        ".......kkkeekkk.",
        ".........keek...",
        ".........kkkk...",
    ],
    "save.png": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbkggggggggkbk.",
        ".kbkggggggggkbk.",
        ".kbkggggggggkbk.",
        ".kbkggggggggkbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbkwwwwddkbbk.",
        ".kbbkwwwwddkbbk.",
        ".kbbkwwwwddkbbk.",
        ".kBbkwwwwddkbBk.",
        ".kBBkkkkkkkkBBk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    "test.png": [
        "................",
        "...kk...........",
        "...keKk.........",
        "...keeeKk.......",
        "...keeeeeKk.....",
        "...keeeeeeeKk...",
        "...keeeeeeeeeKk.",
        "...keeeeeeeeeeEk",
        "...keeeeeeeeeeEk",
        "...keeeeeeeeeEk.",
        "...keeeeeeeEk...",
        "...keeeeeEk.....",
        "...keeeEk.......",
        "...keEk.........",
        "...kk...........",
        "................",
    ],
}


def toolbar_picture(rows):
    return np.array([[_PALETTE[c] for c in row] for row in rows], dtype=np.uint8)


def generate():
    ensure(EDITOR_IMAGES)
    for kind, name in enumerate(BRICK_BITMAPS, start=1):
        save_bmp(DEFAULT_STYLE.brick(kind), os.path.join(EDITOR_IMAGES, name))
    save_bmp(DEFAULT_STYLE.fixed_brick(), os.path.join(EDITOR_IMAGES, FIXED_BITMAP))
    for column, name in enumerate(POWERUP_BITMAPS):
        save_bmp(DEFAULT_STYLE.powerup_frame(column, 0), os.path.join(EDITOR_IMAGES, name))
    for name, rows in TOOLBAR.items():
        save_rgba_png(toolbar_picture(rows), os.path.join(EDITOR_IMAGES, name))
