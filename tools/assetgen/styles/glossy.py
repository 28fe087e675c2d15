"""The default look: glossy bevelled bricks, a chrome paddle with red caps,
a pearl ball and candy-coloured capsules.

Stronger bricks wear armour: two hits add a recessed steel-edged plate, three
hits add a gold stud on that plate. A hit strips one layer, so the player
sees the brick wear down in its own colour.
"""
import numpy as np

from ..pixels import blank, bevel, capsule_mask, disc_mask, edge_of, fill, mix, opaque, put, shade
from . import (BALL_SIZE, BREAK_H, BREAK_W, BRICK_H, BRICK_W, CATCH_H, CATCH_W, HIT_H, HIT_W,
               LOST_H, LOST_W, PADDLE_H, PADDLE_W, PILL_H, PILL_W, POWERUPS, SCREEN_H, SCREEN_W,
               colour_and_strength, stamp_letter)
from .fx import (BREAK_BRICK_X, BREAK_BRICK_Y, CATCH_PADDLE_Y, LOST_X, LOST_Y, brick_pieces,
                 dithered, dot, fly, outline_of, paddle_mask, paint_mask, sparkle, sparks, stamp,
                 vertical_gradient)

BRICK_COLOURS = [
    (225, 45, 50),    # colour 1: red
    (30, 175, 205),   # colour 2: teal
    (245, 150, 30),   # colour 3: orange
]

STEEL = (120, 128, 140)
GOLD = (250, 210, 70)


def brick(kind):
    colour, strength = colour_and_strength(kind)
    base = BRICK_COLOURS[colour]
    if strength > 1:
        base = shade(base, 0.85)
    img = blank(BRICK_W, BRICK_H, base)
    # Upper half catches the light: one flat step, no gradient to band.
    fill(img, 1, 1, BRICK_W - 2, 3, shade(base, 1.25))
    bevel(img, 0, 0, BRICK_W, BRICK_H, shade(base, 1.6), shade(base, 0.45))
    put(img, 2, 1, shade(base, 1.8))
    put(img, 3, 1, shade(base, 1.6))
    if strength >= 2:
        # A recessed plate: steel-rimmed for two hits, gold-rimmed for three.
        rim = GOLD if strength == 3 else (200, 205, 215)
        bevel(img, 3, 2, BRICK_W - 6, BRICK_H - 4, shade(rim, 1.3), shade(rim, 0.5))
        fill(img, 4, 3, BRICK_W - 8, BRICK_H - 6, shade(base, 0.6))
    if strength >= 3:
        # A gem in the plate's middle.
        fill(img, 6, 4, 3, 1, GOLD)
        put(img, 7, 3, shade(GOLD, 1.6))
        put(img, 7, 5, shade(GOLD, 0.6))
        put(img, 6, 4, shade(GOLD, 1.3))
    return img


def fixed_brick():
    img = blank(BRICK_W, BRICK_H, STEEL)
    # One broad diagonal glint across the plate.
    for y in range(BRICK_H):
        for x in range(8 - y, 11 - y):
            put(img, x, y, shade(STEEL, 1.25))
    bevel(img, 0, 0, BRICK_W, BRICK_H, (225, 230, 240), (45, 48, 56))
    bevel(img, 1, 1, BRICK_W - 2, BRICK_H - 2, shade(STEEL, 1.35), shade(STEEL, 0.7))
    # Four rivets: bright cap, dark underside.
    for x, y in ((2, 2), (BRICK_W - 4, 2), (2, BRICK_H - 4), (BRICK_W - 4, BRICK_H - 4)):
        put(img, x, y, (245, 248, 255))
        put(img, x + 1, y, (175, 180, 190))
        put(img, x, y + 1, (175, 180, 190))
        put(img, x + 1, y + 1, (55, 58, 66))
    return img


def paddle():
    img = blank(PADDLE_W, PADDLE_H)
    mask = capsule_mask(PADDLE_W, PADDLE_H)
    chrome = [(235, 240, 250), (205, 212, 225), (170, 178, 192), (150, 158, 172),
              (130, 138, 152), (110, 116, 130), (85, 90, 102), (60, 64, 74)]
    caps = [(255, 150, 140), (245, 80, 70), (215, 45, 40), (200, 35, 32),
            (180, 28, 26), (160, 22, 22), (125, 16, 16), (90, 12, 12)]
    for y in range(PADDLE_H):
        for x in range(PADDLE_W):
            if not mask[y, x]:
                continue
            cap = x < 7 or x >= PADDLE_W - 7
            put(img, x, y, caps[y] if cap else chrome[y])
    # Dark seams between caps and body, and a glowing centre line.
    for x in (7, PADDLE_W - 8):
        fill(img, x, 1, 1, PADDLE_H - 2, (50, 52, 60))
    fill(img, 9, 3, PADDLE_W - 18, 2, (90, 220, 255))
    fill(img, 9, 3, PADDLE_W - 18, 1, (190, 245, 255))
    return img


def ball():
    img = blank(BALL_SIZE, BALL_SIZE)
    mask = disc_mask(BALL_SIZE)
    tones = np.array([[0, 0, 1, 1, 0, 0],
                      [0, 3, 3, 2, 1, 0],
                      [1, 3, 2, 2, 1, 1],
                      [1, 2, 2, 1, 1, 1],
                      [0, 1, 1, 1, 1, 0],
                      [0, 0, 1, 0, 0, 0]])
    palette = [(150, 165, 190), (205, 215, 235), (240, 245, 255), (255, 255, 255)]
    for y in range(BALL_SIZE):
        for x in range(BALL_SIZE):
            if mask[y, x]:
                put(img, x, y, palette[tones[y, x]])
    return img


def powerup_frame(column, frame_index):
    letter, colour = POWERUPS[column]
    img = blank(PILL_W, PILL_H)
    mask = capsule_mask(PILL_W, PILL_H)
    rim = edge_of(mask)
    light, body, dark = shade(colour, 1.35), colour, shade(colour, 0.7)
    # A band of light sweeps across the pill, then rests for a frame.
    sweep = -4 + 5 * frame_index
    for y in range(PILL_H):
        for x in range(PILL_W):
            if not mask[y, x]:
                continue
            c = light if y < 4 else (body if y < 8 else dark)
            if 0 <= x - sweep + (y // 2) < 2:
                c = mix(c, (255, 255, 255), 0.4)
            if rim[y, x]:
                c = shade(colour, 0.4)
            put(img, x, y, opaque(c))
    put(img, 4, 2, opaque((255, 255, 255)))
    put(img, 5, 2, opaque(shade(colour, 1.7)))
    stamp_letter(img, letter, opaque((255, 255, 255)), shadow=opaque(shade(colour, 0.3)),
                 shadow_offsets=((1, 0), (0, 1), (1, 1)))
    return img


# Effects: the brick's own pieces tumble away under a white glint; damage
# sweeps a gloss highlight over the brick; a catch raises a golden halo over
# the paddle; a lost ball throws up a spray of embers.

def break_frame(kind, index):
    img = blank(BREAK_W, BREAK_H)
    pixels = brick(kind)
    if index == 0:
        body = np.zeros((BREAK_H, BREAK_W), dtype=bool)
        body[BREAK_BRICK_Y:BREAK_BRICK_Y + BRICK_H, BREAK_BRICK_X:BREAK_BRICK_X + BRICK_W] = True
        paint_mask(img, outline_of(body, 1), mix(pixels[4, 7], (255, 255, 255), 0.35))
        for y in range(BRICK_H):
            for x in range(BRICK_W):
                dot(img, BREAK_BRICK_X + x, BREAK_BRICK_Y + y, mix(pixels[y, x], (255, 255, 255), 0.6))
        return img
    sizes = [(5, 3), (5, 3), (4, 2), (3, 2), (2, 1)]
    for x, y, part, vx, vy in brick_pieces(pixels, seed=200 + kind):
        px, py = fly(x, y, vx, vy, index, gravity=0.3)
        stamp(img, px, py, part, sizes[index - 1], 1.0 - 0.1 * (index - 1))
    if index <= 2:
        sparkle(img, BREAK_BRICK_X + 7, BREAK_BRICK_Y + 4, (235, 240, 255), 3 - index)
    return img


def hit_frame(kind, index):
    img = blank(HIT_W, HIT_H)
    pixels = brick(kind)
    for y in range(BRICK_H):
        for x in range(BRICK_W):
            rim = x in (0, BRICK_W - 1) or y in (0, BRICK_H - 1)
            # A two-pixel gloss band runs from left to right over the frames.
            band = 0 <= x - (5 * index - 2) + y // 2 < 2
            if index == 0:
                dot(img, x, y, mix(pixels[y, x], (255, 255, 255), 0.65))
            elif band:
                dot(img, x, y, mix(pixels[y, x], (255, 255, 255), 0.75 - 0.15 * index))
            elif rim and index == 1:
                dot(img, x, y, mix(pixels[y, x], (255, 255, 255), 0.4))
    if index == 3:
        dot(img, 1, 1, (255, 255, 255))
        dot(img, BRICK_W - 2, BRICK_H - 2, (255, 255, 255))
    return img


def catch_frame(index):
    img = blank(CATCH_W, CATCH_H)
    paddle_shape = paddle_mask()
    halo = outline_of(paddle_shape, min(index + 1, 4))
    halo[CATCH_PADDLE_Y + PADDLE_H // 2 + 1:, :] = False
    if index < 5:
        paint_mask(img, halo, shade(GOLD, 1.45 - 0.22 * index))
    for i, x in enumerate((6, 15, 24, 33, 42)):
        if (i + index) % 2 == 0:
            sparkle(img, x, 3 - (index % 3) + (i % 2), (255, 245, 200), 1 + (index < 3))
    return img


def lost_frame(index):
    img = blank(LOST_W, LOST_H)
    embers = [(255, 240, 170), (255, 190, 80), (250, 120, 50), (225, 60, 40), (170, 40, 35),
              (120, 30, 30)]
    if index == 0:
        for y in range(LOST_H):
            for x in range(LOST_W):
                d = np.hypot(x - LOST_X, y - LOST_Y)
                if d <= 3:
                    dot(img, x, y, (255, 245, 220))
                elif d <= 5:
                    dot(img, x, y, embers[2])
        return img
    ring = 3 + 2 * index
    for y in range(LOST_H):
        for x in range(LOST_W):
            if abs(np.hypot(x - LOST_X, y - LOST_Y) - ring) < 0.5:
                dot(img, x, y, shade(embers[3], 1.0 - 0.15 * index))
    for vx, vy in sparks(seed=300, count=9, spread=150, speed=3.2, up=True):
        for trail in (1, 0):
            t = max(index - 0.5 * trail, 0)
            x, y = fly(LOST_X, LOST_Y, vx, vy, t, gravity=0.25)
            dot(img, x, y, embers[min(index + trail, 5)])
    return img


# Backgrounds: deep blue glass with a faint quilted pattern. Play marks the
# ceiling under the HUD with a steel line; the menus get a soft violet glow.

def background():
    values = vertical_gradient(SCREEN_W, SCREEN_H, (16, 20, 48), (6, 8, 22))
    yy, xx = np.mgrid[0:SCREEN_H, 0:SCREEN_W]
    quilt = ((xx + yy) % 24 == 0) | ((xx - yy) % 24 == 0)
    values[quilt] *= 1.45
    values[:17] = (8, 10, 24)
    values[16] = (46, 52, 84)
    return dithered(values)


def menu_background():
    values = vertical_gradient(SCREEN_W, SCREEN_H, (20, 14, 50), (6, 6, 20))
    yy, xx = np.mgrid[0:SCREEN_H, 0:SCREEN_W]
    glow = np.exp(-(((xx - 250) / 90.0) ** 2 + ((yy - 100) / 70.0) ** 2))
    values += glow[..., None] * np.array([22.0, 10.0, 30.0])
    quilt = ((xx + yy) % 32 == 0) | ((xx - yy) % 32 == 0)
    values[quilt] *= 1.35
    return dithered(values)
