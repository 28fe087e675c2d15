"""Drawing helpers shared by the styles' effects and backgrounds.

Effect frames are drawn on black, which the game keys out: every drawn
pixel goes through `opaque`, so no part of an effect turns transparent, and
fading is done by darkening towards the backgrounds' dark tones. Motion is
worked out per frame from fixed seeds, so every run draws the same frames.
"""
import numpy as np

from ..pixels import capsule_mask, opaque, put, shade
from . import (BREAK_H, BREAK_W, BRICK_H, BRICK_W, CATCH_H, CATCH_W, LOST_H, LOST_W, PADDLE_H,
               PADDLE_W)

# Where the thing an effect belongs to lies in the effect's frame: a brick's
# centre pixel on the break frame's centre, the paddle in the middle of the
# catch frame, the point where the ball left the field at the lost frame's
# centre. A hit frame covers the brick from its top-left corner.
BREAK_BRICK_X, BREAK_BRICK_Y = (BREAK_W - BRICK_W + 1) // 2, (BREAK_H - BRICK_H + 1) // 2
CATCH_PADDLE_X, CATCH_PADDLE_Y = (CATCH_W - PADDLE_W) // 2, (CATCH_H - PADDLE_H) // 2
LOST_X, LOST_Y = LOST_W // 2, LOST_H // 2

# 4 x 4 ordered-dither thresholds, for gradients that a 16-bit screen would
# otherwise show as bands.
BAYER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16.0 + 1 / 32


def dot(img, x, y, colour):
    put(img, int(round(x)), int(round(y)), opaque(colour))


def sparkle(img, x, y, colour, arm):
    """A plus-shaped glint whose arms, `arm` pixels long, fade outwards."""
    dot(img, x, y, shade(colour, 1.5))
    for i in range(1, arm + 1):
        c = shade(colour, 1.0 - 0.25 * (i - 1))
        for dx, dy in ((i, 0), (-i, 0), (0, i), (0, -i)):
            dot(img, x + dx, y + dy, c)


def outline_of(mask, distance):
    """The pixels exactly `distance` steps (8-neighbourhood) outside a mask."""
    def grow(m, n):
        for _ in range(n):
            p = np.pad(m, 1)
            m = (p[1:-1, 1:-1] | p[:-2, 1:-1] | p[2:, 1:-1] | p[1:-1, :-2] | p[1:-1, 2:]
                 | p[:-2, :-2] | p[:-2, 2:] | p[2:, :-2] | p[2:, 2:])
        return m
    return grow(mask, distance) & ~grow(mask, distance - 1)


def paint_mask(img, mask, colour):
    for y, x in zip(*np.nonzero(mask)):
        put(img, x, y, opaque(colour))


def paddle_mask():
    """The paddle's shape where it lies in a catch frame."""
    mask = np.zeros((CATCH_H, CATCH_W), dtype=bool)
    mask[CATCH_PADDLE_Y:CATCH_PADDLE_Y + PADDLE_H,
         CATCH_PADDLE_X:CATCH_PADDLE_X + PADDLE_W] = capsule_mask(PADDLE_W, PADDLE_H)
    return mask


def brick_pieces(brick, seed, piece_w=5, piece_h=3):
    """Cuts a brick picture into pieces and gives each a flight away from the
    brick's middle: (x, y, picture, vx, vy) with x, y the piece's top-left in
    a break frame and vx, vy its speed in pixels per frame."""
    rng = np.random.default_rng(seed)
    cx, cy = BRICK_W / 2, BRICK_H / 2
    pieces = []
    for top in range(0, BRICK_H, piece_h):
        for left in range(0, BRICK_W, piece_w):
            part = brick[top:top + piece_h, left:left + piece_w]
            mx, my = left + part.shape[1] / 2 - cx, top + part.shape[0] / 2 - cy
            # Slow enough that the last frame still holds most pieces.
            vx = 0.3 * mx + rng.uniform(-0.35, 0.35)
            vy = 0.35 * my - 0.9 + rng.uniform(-0.3, 0.3)
            pieces.append((BREAK_BRICK_X + left, BREAK_BRICK_Y + top, part, vx, vy))
    return pieces


def fly(x, y, vx, vy, t, gravity):
    return x + vx * t, y + vy * t + 0.5 * gravity * t * t


def stamp(img, x, y, part, size, darken):
    """Draws the top-left size[0] x size[1] of a piece at (x, y), darkened."""
    w, h = min(size[0], part.shape[1]), min(size[1], part.shape[0])
    x0, y0 = int(round(x)), int(round(y))
    for j in range(h):
        for i in range(w):
            dot(img, x0 + i, y0 + j, shade(part[j, i], darken))


def sparks(seed, count, spread, speed, up):
    """Particles leaving one point: (vx, vy) per particle. `spread` is the fan
    around straight up in degrees; `up` False lets them leave all round."""
    rng = np.random.default_rng(seed)
    out = []
    for i in range(count):
        if up:
            a = np.radians(-90 + spread * ((i + 0.5) / count - 0.5) + rng.uniform(-6, 6))
        else:
            a = 2 * np.pi * (i + rng.uniform(0, 0.8)) / count
        s = speed * rng.uniform(0.7, 1.2)
        out.append((s * np.cos(a), s * np.sin(a)))
    return out


def dithered(values):
    """A float picture (h x w x 3, 0-255) snapped to RGB565 with ordered
    dithering: returns uint8 colours that a 16-bit screen shows unchanged."""
    h, w = values.shape[:2]
    threshold = np.tile(BAYER, (h // 4 + 1, w // 4 + 1))[:h, :w, None]
    levels = np.array([31, 63, 31], dtype=np.float64)
    q = np.clip(np.floor(values / 255.0 * levels + threshold), 0, levels).astype(np.int64)
    r, g, b = q[..., 0], q[..., 1], q[..., 2]
    out = np.stack([(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)], axis=-1)
    return out.astype(np.uint8)


def vertical_gradient(w, h, top, bottom):
    t = np.linspace(0.0, 1.0, h)[:, None, None]
    colours = np.asarray(top, dtype=np.float64) * (1 - t) + np.asarray(bottom, dtype=np.float64) * t
    return np.broadcast_to(colours, (h, w, 3)).copy()
