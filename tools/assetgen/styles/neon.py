"""The "neon" look: glowing tubes on dark glass.

Bricks are dark panes outlined in a bright tube; each extra hit adds another
tube inside. The fixed brick is a grey hazard-striped barrier. Capsules are
dark with a coloured tube that pulses.
"""
import math

from ..pixels import blank, capsule_mask, disc_mask, edge_of, fill, frame, opaque, put, shade
from . import (BALL_SIZE, BRICK_H, BRICK_W, PADDLE_H, PADDLE_W, PILL_H, PILL_W, POWERUPS,
               colour_and_strength, stamp_letter)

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
