"""The "classic" look: flat 8-bit colours from a small fixed palette, like
an old home console.

Bricks are flat with a one-pixel light and shadow edge; two hits add mortar
lines that split the brick into stones, three hits add a silver frame around
them. The fixed brick is solid gold. Capsules roll: a dark band runs down
them while the letter stays put.
"""
import numpy as np

from ..pixels import blank, bevel, capsule_mask, disc_mask, fill, frame, opaque, put, shade
from . import (BALL_SIZE, BREAK_H, BREAK_W, BRICK_H, BRICK_W, CATCH_H, CATCH_W, HIT_H, HIT_W,
               LOST_H, LOST_W, PADDLE_H, PADDLE_W, PILL_H, PILL_W, POWERUPS, SCREEN_H, SCREEN_W,
               colour_and_strength, stamp_letter)
from .fx import BREAK_BRICK_X, BREAK_BRICK_Y, LOST_X, LOST_Y, brick_pieces, dot, fly, sparks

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


# Effects in the old consoles' manner: no fades, only palette colours and
# chunky pixels. A breaking brick flashes white and drops as blocks of its
# colours; a damaged one blinks white; a catch twinkles with stars; a lost
# ball bursts into red, orange and yellow blocks.

def _block(img, x, y, colour, size=2):
    for j in range(size):
        for i in range(size):
            dot(img, x + i, y + j, colour)


def break_frame(kind, index):
    img = blank(BREAK_W, BREAK_H)
    pixels = brick(kind)
    if index == 0:
        fill(img, BREAK_BRICK_X, BREAK_BRICK_Y, BRICK_W, BRICK_H, WHITE)
        return img
    base = BRICK_COLOURS[colour_and_strength(kind)[0]]
    for n, (x, y, part, vx, vy) in enumerate(brick_pieces(pixels, seed=600 + kind)):
        px, py = fly(x + 1, y, vx, vy, index, gravity=0.45)
        colour = (WHITE, base, shade(base, 1.5), base)[n % 4] if index < 4 else shade(base, 0.6)
        _block(img, int(px), int(py), colour, (3, 3, 2, 2, 1)[index - 1])
    return img


def hit_frame(kind, index):
    img = blank(HIT_W, HIT_H)
    base = BRICK_COLOURS[colour_and_strength(kind)[0]]
    if index % 2 == 0:
        fill(img, 0, 0, BRICK_W, BRICK_H, WHITE if index == 0 else shade(base, 1.5))
    else:
        frame(img, 0, 0, BRICK_W, BRICK_H, WHITE)
    return img


STAR = ["..#..", ".###.", "#####", ".###.", "..#.."]


def _star(img, x, y, colour, big):
    if not big:
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            dot(img, x + dx, y + dy, colour)
        return
    for j, row in enumerate(STAR):
        for i, c in enumerate(row):
            if c == "#":
                dot(img, x + i - 2, y + j - 2, colour)


def catch_frame(index):
    img = blank(CATCH_W, CATCH_H)
    colours = (WHITE, GOLD, (252, 160, 68))
    for i, x in enumerate((4, 14, 24, 34, 44)):
        phase = (index + 2 * i) % 6
        if phase < 4:
            y = 10 - 2 * phase - (i % 2)
            _star(img, x, y, colours[(i + index) % 3], phase in (1, 2))
    return img


def lost_frame(index):
    img = blank(LOST_W, LOST_H)
    colours = [WHITE, (252, 216, 0), (252, 160, 68), (248, 56, 0), (168, 16, 0), (100, 8, 0)]
    if index == 0:
        fill(img, LOST_X - 3, LOST_Y - 3, 6, 6, WHITE)
        frame(img, LOST_X - 5, LOST_Y - 5, 10, 10, colours[2])
        return img
    for n, (vx, vy) in enumerate(sparks(seed=700, count=10, spread=160, speed=3.0, up=True)):
        x, y = fly(LOST_X - 1, LOST_Y - 1, vx, vy, index, gravity=0.4)
        _block(img, int(x), int(y), colours[min(index + n % 2, 5)], 2 if index < 4 else 1)
    return img


# Backgrounds: a castle wall of bricks in near-black blues behind play, with
# a bright line for the ceiling; a starry night over the menus.

def background():
    img = blank(SCREEN_W, SCREEN_H, (0, 0, 8))
    for row, y in enumerate(range(17, SCREEN_H, 8)):
        for x in range(-8 * (row % 2), SCREEN_W, 16):
            fill(img, x, y + 1, 15, 7, (8, 8, 32))
            fill(img, x, y + 1, 15, 1, (16, 16, 48))
    fill(img, 0, 0, SCREEN_W, 16, (0, 0, 0))
    fill(img, 0, 16, SCREEN_W, 1, (60, 60, 124))
    return img


def menu_background():
    img = blank(SCREEN_W, SCREEN_H, (0, 0, 24))
    rng = np.random.default_rng(1985)
    for _ in range(70):
        x, y = int(rng.integers(0, SCREEN_W)), int(rng.integers(0, SCREEN_H - 24))
        put(img, x, y, (60, 60, 100) if rng.random() < 0.7 else (100, 100, 140))
    # A row of dark battlements along the bottom.
    fill(img, 0, SCREEN_H - 16, SCREEN_W, 16, (8, 8, 40))
    for x in range(0, SCREEN_W, 16):
        fill(img, x, SCREEN_H - 22, 8, 6, (8, 8, 40))
    return img
