"""The play-field image sets: the default set in data/images/ itself and
the extra skins in its sub-folders (the game lists every sub-folder as a
skin, so nothing else may live there as a folder)."""
import os

from .paths import IMAGES, ensure
from .pixels import save_png
from .styles import classic, glossy, neon, powerup_sheet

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


def generate():
    for name, style in EXTRA_SKINS.items():
        write_skin(os.path.join(IMAGES, name), style)
