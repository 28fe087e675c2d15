"""The "neon" look: glowing tubes on dark glass.

Bricks are dark panes outlined in a bright tube; each extra hit adds another
tube inside. The fixed brick is a grey hazard-striped barrier. Capsules are
dark with a coloured tube that pulses.
"""
import math

import numpy as np

from ..pixels import blank, capsule_mask, disc_mask, edge_of, fill, frame, opaque, put, shade
from . import (BALL_SIZE, BREAK_H, BREAK_W, BRICK_H, BRICK_W, CATCH_H, CATCH_W, HIT_H, HIT_W,
               LOST_H, LOST_W, PADDLE_H, PADDLE_W, PILL_H, PILL_W, POWERUPS, SCREEN_H, SCREEN_W,
               colour_and_strength, stamp_letter)
from .fx import (BREAK_BRICK_X, BREAK_BRICK_Y, CATCH_PADDLE_Y, LOST_X, LOST_Y, brick_pieces,
                 dithered, dot, fly, outline_of, paddle_mask, paint_mask, sparks, vertical_gradient)

BRICK_COLOURS = [
    (255, 50, 190),   # colour 1: magenta
    (40, 230, 255),   # colour 2: cyan
    (160, 255, 40),   # colour 3: lime
]


def brick(kind):
    colour, strength = colour_and_strength(kind)
    tube = BRICK_COLOURS[colour]
    img = blank(BRICK_W, BRICK_H, shade(tube, 0.16))
    frame(img, 0, 0, BRICK_W, BRICK_H, tube)
    frame(img, 1, 1, BRICK_W - 2, BRICK_H - 2, shade(tube, 0.45))
    put(img, 1, 1, shade(tube, 1.6))
    if strength >= 2:
        frame(img, 3, 3, BRICK_W - 6, BRICK_H - 6, shade(tube, 1.2))
    if strength >= 3:
        fill(img, 5, 4, BRICK_W - 10, 1, (255, 255, 255))
    return img


def fixed_brick():
    img = blank(BRICK_W, BRICK_H, (28, 28, 34))
    for y in range(1, BRICK_H - 1):
        for x in range(1, BRICK_W - 1):
            if (x + y) % 5 < 2:
                put(img, x, y, (120, 120, 132))
    frame(img, 0, 0, BRICK_W, BRICK_H, (235, 235, 245))
    return img


def paddle():
    img = blank(PADDLE_W, PADDLE_H)
    mask = capsule_mask(PADDLE_W, PADDLE_H)
    rim = edge_of(mask)
    for y in range(PADDLE_H):
        for x in range(PADDLE_W):
            if not mask[y, x]:
                continue
            end = x < 6 or x >= PADDLE_W - 6
            tube = (255, 60, 200) if end else (40, 230, 255)
            put(img, x, y, tube if rim[y, x] else shade(tube, 0.25))
    fill(img, 6, 3, PADDLE_W - 12, 2, (200, 250, 255))
    fill(img, 2, 3, 3, 2, (255, 190, 240))
    fill(img, PADDLE_W - 5, 3, 3, 2, (255, 190, 240))
    return img


def ball():
    img = blank(BALL_SIZE, BALL_SIZE)
    mask = disc_mask(BALL_SIZE)
    rim = edge_of(mask)
    for y in range(BALL_SIZE):
        for x in range(BALL_SIZE):
            if mask[y, x]:
                put(img, x, y, (60, 230, 255) if rim[y, x] else (255, 255, 255))
    return img


def powerup_frame(column, frame_index):
    letter, colour = POWERUPS[column]
    tube = shade(colour, 1.25)
    # The tube's glow swells and fades over the seven frames.
    glow = 0.7 + 0.3 * math.sin(math.pi * frame_index / 6)
    img = blank(PILL_W, PILL_H)
    mask = capsule_mask(PILL_W, PILL_H)
    rim = edge_of(mask)
    inner = edge_of(mask & ~rim)
    for y in range(PILL_H):
        for x in range(PILL_W):
            if not mask[y, x]:
                continue
            if rim[y, x]:
                c = shade(tube, glow)
            elif inner[y, x]:
                c = shade(tube, 0.55 * glow)
            else:
                c = shade(colour, 0.32)
            put(img, x, y, opaque(c))
    stamp_letter(img, letter, opaque(shade(tube, 1.1 + 0.4 * glow)))
    return img


# Effects: a breaking brick's tube bursts into an expanding, flickering
# frame of light; damage lights the tube up white; a catch sends rings of
# light up from the paddle; a lost ball leaves a magenta shockwave.

def _tube(kind):
    """The colour of a brick's outer tube."""
    return tuple(int(c) for c in brick(kind)[0, 0])


def _rect_mask(w, h, x, y, rw, rh):
    mask = np.zeros((h, w), dtype=bool)
    mask[max(y, 0):max(y + rh, 0), max(x, 0):max(x + rw, 0)] = True
    return mask


def break_frame(kind, index):
    img = blank(BREAK_W, BREAK_H)
    tube = _tube(kind)
    body = _rect_mask(BREAK_W, BREAK_H, BREAK_BRICK_X, BREAK_BRICK_Y, BRICK_W, BRICK_H)
    if index == 0:
        paint_mask(img, body, shade(tube, 1.55))
        paint_mask(img, outline_of(body, 1), tube)
        return img
    ring = outline_of(body, index + 1)
    yy, xx = np.nonzero(ring)
    for y, x in zip(yy, xx):
        # The frame tears into dashes that grow apart as it spreads.
        if (x + y) % (index + 2) < 2:
            dot(img, x, y, shade(tube, 1.3 - 0.17 * index))
    for x, y, part, vx, vy in brick_pieces(brick(kind), seed=400 + kind):
        px, py = fly(x + 2, y + 1, vx * 1.2, vy, index, gravity=0.1)
        dot(img, px, py, shade(tube, 1.6 - 0.15 * index))
    return img


def hit_frame(kind, index):
    img = blank(HIT_W, HIT_H)
    tube = _tube(kind)
    body = _rect_mask(HIT_W, HIT_H, 0, 0, BRICK_W, BRICK_H)
    rim = body & ~_rect_mask(HIT_W, HIT_H, 1, 1, BRICK_W - 2, BRICK_H - 2)
    if index == 0:
        paint_mask(img, body, shade(tube, 1.5))
        paint_mask(img, rim, (255, 255, 255))
    elif index == 1:
        paint_mask(img, rim, (255, 255, 255))
        paint_mask(img, outline_of(body, 1), shade(tube, 0.6))
    elif index == 2:
        paint_mask(img, rim, shade(tube, 1.5))
    else:
        paint_mask(img, rim & ((np.indices(rim.shape).sum(axis=0) % 3) == 0), shade(tube, 1.3))
    return img


def catch_frame(index):
    img = blank(CATCH_W, CATCH_H)
    paddle_shape = paddle_mask()
    for ring, colour in ((index + 1, (40, 230, 255)), (index - 1, (255, 60, 200))):
        if 1 <= ring <= 4:
            halo = outline_of(paddle_shape, ring)
            halo[CATCH_PADDLE_Y + PADDLE_H // 2:, :] = False
            paint_mask(img, halo, shade(colour, 1.25 - 0.12 * index))
    for i, x in enumerate(range(8, CATCH_W - 4, 8)):
        y = 3 - (index + i) % 4
        dot(img, x, y, (200, 250, 255) if i % 2 else (255, 190, 240))
    return img


def lost_frame(index):
    img = blank(LOST_W, LOST_H)
    magenta = (255, 60, 200)
    yy, xx = np.mgrid[0:LOST_H, 0:LOST_W]
    distance = np.hypot(xx - LOST_X, yy - LOST_Y)
    if index == 0:
        paint_mask(img, distance <= 2.5, (255, 230, 250))
        paint_mask(img, (distance > 2.5) & (distance <= 4), magenta)
        return img
    radius = 2 + 2.6 * index
    paint_mask(img, np.abs(distance - radius) < 0.55, shade(magenta, 1.2 - 0.15 * index))
    paint_mask(img, np.abs(distance - radius * 0.6) < 0.5,
               shade((40, 230, 255), 1.0 - 0.14 * index))
    for vx, vy in sparks(seed=500, count=7, spread=140, speed=2.4, up=True):
        x, y = fly(LOST_X, LOST_Y, vx, vy, index, gravity=0.12)
        dot(img, x, y, (255, 220, 250))
    return img


# Backgrounds: dark violet glass. Play lays a dim perspective grid over the
# lower half and a cyan tube under the HUD; the menus add a low striped sun.

def _grid(values, horizon, colour, strength):
    """Adds a floor grid that recedes to a vanishing point on the horizon."""
    h, w = values.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w]
    below = yy > horizon
    depth = np.where(below, (yy - horizon) / (h - horizon), 1.0)
    # Rows get closer together towards the horizon; columns fan out from the middle.
    rows = np.abs(np.sin(np.pi * 3.0 / np.maximum(depth, 0.02))) < 0.12 + 0.1 * depth
    spread = (xx - w / 2) / np.maximum(depth, 0.02)
    columns = np.abs(((spread + 20) % 40) - 20) < 0.7 / np.maximum(depth, 0.05)
    lines = below & (rows | columns)
    fade = np.clip(depth, 0.15, 1.0)[..., None]
    values[lines] += (np.asarray(colour, dtype=np.float64) * strength * fade)[lines]
    return values


def background():
    values = vertical_gradient(SCREEN_W, SCREEN_H, (10, 4, 24), (16, 6, 30))
    values = _grid(values, 110, (120, 30, 140), 0.5)
    values[:17] = (6, 2, 14)
    values[16] = (24, 90, 110)
    return dithered(values)


def menu_background():
    values = vertical_gradient(SCREEN_W, SCREEN_H, (8, 4, 22), (22, 6, 36))
    yy, xx = np.mgrid[0:SCREEN_H, 0:SCREEN_W]
    horizon = 150
    sun = (np.hypot(xx - 240, yy - horizon) < 58) & (yy < horizon)
    stripes = ((horizon - yy) % 10) < (2 + (horizon - yy) // 25)
    warm = vertical_gradient(SCREEN_W, SCREEN_H, (70, 30, 40), (60, 10, 60))
    values[sun & ~stripes] = warm[sun & ~stripes]
    values = _grid(values, horizon, (120, 30, 140), 0.45)
    return dithered(values)
