"""The play-field image sets: the default set in data/images/ itself and
the extra skins in its sub-folders (the game lists every sub-folder as a
skin, so nothing else may live there as a folder)."""
import os

from .paths import IMAGES, ensure
from .pixels import save_keyed_png, save_png
from .styles import (BREAK_FRAMES, BREAK_H, BREAK_W, BRICK_KINDS, CATCH_FRAMES, CATCH_H, CATCH_W,
                     HIT_FRAMES, HIT_H, HIT_W, LOST_FRAMES, LOST_H, LOST_W, classic, effect_sheet,
                     glossy, neon, powerup_sheet)

# Short lower-case folder names: the options menu shows them.
EXTRA_SKINS = {
    "neon": neon,
    "classic": classic,
}
DEFAULT_STYLE = glossy

# Game image file names, in the order the play field loads them.
BRICK_FILES = [f"brick{kind:03d}.png" for kind in range(1, 10)]
FIXED_FILE = "brick501.png"


def write_skin(folder, style):
    ensure(folder)
    save_png(style.paddle(), os.path.join(folder, "paddle.png"))
    save_png(style.ball(), os.path.join(folder, "ball.png"))
    for kind, name in enumerate(BRICK_FILES, start=1):
        save_png(style.brick(kind), os.path.join(folder, name))
    save_png(style.fixed_brick(), os.path.join(folder, FIXED_FILE))
    save_png(powerup_sheet(style), os.path.join(folder, "powerup.png"))
    for name, sheet in effect_sheets(style).items():
        save_keyed_png(sheet, os.path.join(folder, name))
    save_png(style.background(), os.path.join(folder, "background.png"))
    save_png(style.menu_background(), os.path.join(folder, "menu.png"))


def effect_sheets(style):
    """The effect sprite sheets by file name: a row per brick kind (row k - 1
    for kind k) or a single row, frames from left to right."""
    return {
        "breakfx.png": effect_sheet(lambda row, i: style.break_frame(row + 1, i),
                                    BRICK_KINDS, BREAK_FRAMES, BREAK_W, BREAK_H),
        "hitfx.png": effect_sheet(lambda row, i: style.hit_frame(row + 1, i),
                                  BRICK_KINDS, HIT_FRAMES, HIT_W, HIT_H),
        "catchfx.png": effect_sheet(lambda row, i: style.catch_frame(i),
                                    1, CATCH_FRAMES, CATCH_W, CATCH_H),
        "lostfx.png": effect_sheet(lambda row, i: style.lost_frame(i),
                                   1, LOST_FRAMES, LOST_W, LOST_H),
    }


def generate():
    for name, style in EXTRA_SKINS.items():
        write_skin(os.path.join(IMAGES, name), style)
