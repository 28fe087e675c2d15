"""data/images/: the default play-field set plus the pictures that exist
only once, whatever the skin: the shot, the menu arrow, the loading screen
and its progress block."""
import os

from . import loading
from .paths import IMAGES, ensure
from .pixels import bevel, blank, fill, put, save_keyed_png, save_png, shade
from .skins import DEFAULT_STYLE, write_skin


def fire():
    """The shot: a plasma bolt, tip up; the game uses the top-left 8 x 12."""
    img = blank(8, 12)
    rows = [  # half-widths of the white core, yellow and orange layers per row
        (0, 1, 1), (1, 1, 2), (1, 2, 3), (1, 2, 3), (1, 2, 3), (1, 2, 3),
        (1, 2, 3), (1, 2, 3), (0, 2, 3), (0, 1, 2), (0, 1, 2), (0, 0, 1),
    ]
    colours = [(255, 255, 240), (255, 220, 60), (255, 110, 20)]
    for y, widths in enumerate(rows):
        for layer in (2, 1, 0):
            half = widths[layer]
            if half:
                fill(img, 4 - half, y, 2 * half, 1, colours[layer])
    return img


def arrow():
    """The menu marker, pointing right at the selected row; see-through
    around its shape."""
    w, h = 16, 12
    img = blank(w, h)
    gold, light, dark = (250, 190, 40), (255, 240, 150), (170, 90, 10)
    shape = [[False] * w for _ in range(h)]
    for y in range(h):
        d = abs(y - (h - 1) / 2)
        right = w - 1 - round((d - 0.5) * 1.6)
        left = 0 if 4 <= y <= 7 else 7
        for x in range(left, right + 1):
            shape[y][x] = True
    for y in range(h):
        for x in range(w):
            if not shape[y][x]:
                continue
            above = y > 0 and shape[y - 1][x]
            below = y < h - 1 and shape[y + 1][x]
            put(img, x, y, light if not above else (dark if not below else gold))
    return img


def progress():
    """One block of the loading bar: a small glossy gem."""
    size = 12
    base = (40, 200, 230)
    img = blank(size, size, base)
    fill(img, 1, 1, size - 2, 4, shade(base, 1.3))
    bevel(img, 0, 0, size, size, shade(base, 1.7), shade(base, 0.4))
    put(img, 2, 2, (255, 255, 255))
    put(img, 3, 2, shade(base, 1.8))
    return img


def generate():
    ensure(IMAGES)
    write_skin(IMAGES, DEFAULT_STYLE)
    save_png(fire(), os.path.join(IMAGES, "fire.png"))
    save_keyed_png(arrow(), os.path.join(IMAGES, "arrow.png"))
    save_png(progress(), os.path.join(IMAGES, "progress.png"))
    save_png(loading.picture(), os.path.join(IMAGES, "loading.png"))
