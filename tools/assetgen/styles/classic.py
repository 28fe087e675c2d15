"""The "classic" look: flat 8-bit colours from a small fixed palette, like
an old home console.

Bricks are flat with a one-pixel light and shadow edge; two hits add mortar
lines that split the brick into stones, three hits add a silver frame around
them. The fixed brick is solid gold. Capsules roll: a dark band runs down
them while the letter stays put.
"""
from ..pixels import blank, bevel, capsule_mask, disc_mask, fill, frame, opaque, put, shade
from . import (BALL_SIZE, BRICK_H, BRICK_W, PADDLE_H, PADDLE_W, PILL_H, PILL_W, POWERUPS,
               colour_and_strength, stamp_letter)

BRICK_COLOURS = [
    (248, 56, 0),     # colour 1: red
    (0, 120, 248),    # colour 2: blue
    (0, 184, 0),      # colour 3: green
]
WHITE = (252, 252, 252)
SILVER = (188, 188, 188)
GOLD = (248, 184, 0)


def brick(kind):
    colour, strength = colour_and_strength(kind)
    base = BRICK_COLOURS[colour]
    img = blank(BRICK_W, BRICK_H, base)
    bevel(img, 0, 0, BRICK_W, BRICK_H, shade(base, 1.5), shade(base, 0.4))
    if strength >= 2:
        mortar = shade(base, 0.55)
        fill(img, 1, 4, BRICK_W - 2, 1, mortar)
        fill(img, 5, 1, 1, 3, mortar)
        fill(img, 10, 5, 1, 3, mortar)
    if strength >= 3:
        frame(img, 0, 0, BRICK_W, BRICK_H, SILVER)
        fill(img, 0, 0, BRICK_W, 1, WHITE)
        fill(img, 0, 0, 1, BRICK_H, WHITE)
    return img


def fixed_brick():
    img = blank(BRICK_W, BRICK_H, GOLD)
    bevel(img, 0, 0, BRICK_W, BRICK_H, (252, 236, 160), (136, 80, 0))
    bevel(img, 2, 2, BRICK_W - 4, BRICK_H - 4, (136, 80, 0), (252, 236, 160))
    fill(img, 3, 3, BRICK_W - 6, BRICK_H - 6, (228, 148, 0))
    return img


def paddle():
    img = blank(PADDLE_W, PADDLE_H)
    mask = capsule_mask(PADDLE_W, PADDLE_H)
    body = [WHITE, SILVER, SILVER, (124, 124, 124), (124, 124, 124), (124, 124, 124),
            (80, 80, 80), (80, 80, 80)]
    ends = [(252, 160, 68), (248, 56, 0), (248, 56, 0), (248, 56, 0), (168, 16, 0),
            (168, 16, 0), (168, 16, 0), (100, 8, 0)]
    for y in range(PADDLE_H):
        for x in range(PADDLE_W):
            if mask[y, x]:
                end = x < 8 or x >= PADDLE_W - 8
                put(img, x, y, ends[y] if end else body[y])
    fill(img, 8, 1, 1, PADDLE_H - 2, (60, 60, 60))
    fill(img, PADDLE_W - 9, 1, 1, PADDLE_H - 2, (60, 60, 60))
    return img


def ball():
    img = blank(BALL_SIZE, BALL_SIZE)
    mask = disc_mask(BALL_SIZE)
    for y in range(BALL_SIZE):
        for x in range(BALL_SIZE):
            if mask[y, x]:
                shadow = x + y >= 7
                put(img, x, y, SILVER if shadow else WHITE)
    return img


def powerup_frame(column, frame_index):
    letter, colour = POWERUPS[column]
    img = blank(PILL_W, PILL_H)
    mask = capsule_mask(PILL_W, PILL_H)
    band = frame_index + 2
    for y in range(PILL_H):
        for x in range(PILL_W):
            if not mask[y, x]:
                continue
            c = colour
            if y in (band, band + 1):
                c = shade(colour, 0.6)
            elif y <= 1:
                c = shade(colour, 1.45)
            elif y >= PILL_H - 2:
                c = shade(colour, 0.5)
            put(img, x, y, opaque(c))
    stamp_letter(img, letter, WHITE, shadow=opaque(shade(colour, 0.3)))
    return img
