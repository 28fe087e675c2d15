"""The game's icon: a paddle, a ball and a few bricks on a dark rounded tile.

"data/images/icon.png" (32 x 32) is the desktop window's icon; its pixels
are either fully opaque or fully transparent, as SDL's window icon mask
wants. "dist/icons/tarvolin-N.png" (N = 32, 48, 128, 256) are installed into
the desktop's icon theme, with smooth edges.

The picture is laid out on a 32-unit grid so that at 32 pixels every edge
falls on a pixel boundary and stays sharp; the larger sizes are drawn eight
times over and scaled down.
"""
import os

from PIL import Image, ImageDraw

from .paths import DIST_ICONS, IMAGES, ensure
from .styles import glossy

SIZES = [32, 48, 128, 256]
OVERSAMPLE = 8

TILE = (12, 16, 40)
TILE_EDGE = (70, 84, 140)
# Two rows of bricks in the default skin's colours; the ball has just broken
# the gap in the lower row.
BRICKS = [
    (4, 6, glossy.BRICK_COLOURS[0]), (12, 6, glossy.BRICK_COLOURS[1]),
    (20, 6, glossy.BRICK_COLOURS[2]),
    (4, 11, glossy.BRICK_COLOURS[2]), (20, 11, glossy.BRICK_COLOURS[0]),
]
BRICK_W, BRICK_H = 7, 4


def _scaled(colour, factor):
    if factor <= 1:
        return tuple(int(c * factor) for c in colour)
    return tuple(int(c + (255 - c) * (factor - 1)) for c in colour)


def picture(size):
    """The icon at `size` pixels, RGBA with smooth edges."""
    s = size * OVERSAMPLE / 32.0
    big = Image.new("RGBA", (size * OVERSAMPLE, size * OVERSAMPLE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)

    def box(x0, y0, x1, y1):
        return [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1]

    draw.rounded_rectangle(box(1, 1, 31, 31), radius=6 * s, fill=TILE_EDGE + (255,))
    draw.rounded_rectangle(box(2, 2, 30, 30), radius=5 * s, fill=TILE + (255,))
    for x, y, colour in BRICKS:
        draw.rectangle(box(x, y, x + BRICK_W, y + BRICK_H), fill=colour + (255,))
        draw.rectangle(box(x, y, x + BRICK_W, y + 1), fill=_scaled(colour, 1.45) + (255,))
        draw.rectangle(box(x, y + BRICK_H - 1, x + BRICK_W, y + BRICK_H),
                       fill=_scaled(colour, 0.6) + (255,))
    # The ball's way back down from the gap, fading, then the ball itself.
    for i, (x, y) in enumerate(((14.5, 16.5), (16, 18.5))):
        r = 0.9 + 0.3 * i
        shade = 70 + 50 * i
        draw.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s],
                     fill=(shade, shade, shade + 30, 255))
    draw.ellipse(box(17, 19, 21, 23), fill=(235, 240, 255, 255))
    draw.ellipse(box(18, 20, 19.5, 21.5), fill=(255, 255, 255, 255))
    # The paddle: chrome with red caps.
    draw.rounded_rectangle(box(8, 25, 24, 28), radius=1.5 * s, fill=(215, 45, 40, 255))
    draw.rectangle(box(11, 25, 21, 28), fill=(170, 178, 192, 255))
    draw.rectangle(box(11, 25, 21, 26), fill=(225, 232, 245, 255))
    return big.resize((size, size), Image.LANCZOS if size > 32 else Image.BOX)


def window_icon():
    """The 32-pixel picture with every pixel made fully opaque or clear."""
    img = picture(32)
    opaque = img.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    clear = Image.new("RGBA", img.size, (0, 0, 0, 0))
    img.putalpha(opaque)
    return Image.composite(img, clear, opaque)


def generate():
    ensure(DIST_ICONS)
    for size in SIZES:
        picture(size).save(os.path.join(DIST_ICONS, f"tarvolin-{size}.png"), optimize=True)
    window_icon().save(os.path.join(IMAGES, "icon.png"), optimize=True)
