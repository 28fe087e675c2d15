"""Play-field looks. Every style draws the same set of sprites at the same
sizes; the game swaps the whole set when the player picks a skin.

A style module offers: paddle(), ball(), brick(kind) for kinds 1-9,
fixed_brick() and powerup_frame(column, frame); the effects break_frame(kind,
frame), hit_frame(kind, frame), catch_frame(frame) and lost_frame(frame); and
the backgrounds background() and menu_background().
"""
import numpy as np

from .. import glyphs
from ..pixels import put

# The paddle's width sets the bounce angles: +-50 degrees spread over 40
# pixels is 2.5 degrees a pixel, fine control without being twitchy.
PADDLE_W, PADDLE_H = 40, 8
BALL_SIZE = 6
BRICK_W, BRICK_H = 15, 9

# The power-up sheet: one column per kind, seven animation frames down.
PILL_W, PILL_H = 23, 11
SHEET_COLUMNS = SHEET_ROWS = 7

# Effect sheets: one row per brick kind (1-9) or a single row, frames left
# to right, black keyed out.
BREAK_W, BREAK_H, BREAK_FRAMES = 32, 20, 6   # a brick breaking, centred on it
HIT_W, HIT_H, HIT_FRAMES = 16, 10, 4         # a damaged brick, over its cell
CATCH_W, CATCH_H, CATCH_FRAMES = 48, 16, 6   # a caught power-up, centred on the paddle
LOST_W, LOST_H, LOST_FRAMES = 32, 32, 6      # a lost ball, centred where it left
BRICK_KINDS = 9

SCREEN_W, SCREEN_H = 320, 240

# In the game's power-up order (columns 0-5): letter and the colour that the
# editor's picture names promise.
POWERUPS = [
    ("S", (40, 110, 240)),   # blue: single shot
    ("E", (160, 70, 225)),   # violet: extra ball
    ("L", (240, 200, 30)),   # yellow: lower speed
    ("F", (150, 155, 165)),  # grey: faster speed
    ("I", (40, 190, 70)),    # green: iron ball
    ("W", (160, 95, 45)),    # brown: wall
]


def colour_and_strength(kind):
    """Brick kinds 1-9 are colours 0-2 with 1-3 hits."""
    return (kind - 1) % 3, (kind - 1) // 3 + 1


def powerup_sheet(style):
    """The 7 x 7 sheet of 23 x 11 frames on black; column 6 stays blank."""
    sheet = np.zeros((PILL_H * SHEET_ROWS, PILL_W * SHEET_COLUMNS, 3), dtype=np.uint8)
    for column in range(len(POWERUPS)):
        for frame in range(SHEET_ROWS):
            sheet[frame * PILL_H:(frame + 1) * PILL_H,
                  column * PILL_W:(column + 1) * PILL_W] = style.powerup_frame(column, frame)
    return sheet


def effect_sheet(frame, rows, frames, w, h):
    """A sheet of `rows` x `frames` frames of w x h: frame(row, index) draws one."""
    sheet = np.zeros((h * rows, w * frames, 3), dtype=np.uint8)
    for row in range(rows):
        for index in range(frames):
            sheet[row * h:(row + 1) * h, index * w:(index + 1) * w] = frame(row, index)
    return sheet


def stamp_letter(img, letter, colour, shadow=None, shadow_offsets=((1, 0),)):
    """Draws a power-up's letter in `colour`, centred on a pill frame. With a
    `shadow` colour the letter is first drawn in it at each of the offsets
    (x, y), so that the shadow shows only where the letter does not cover it."""
    mask = glyphs.letter(letter)
    h, w = mask.shape
    x0, y0 = (PILL_W - w) // 2, (PILL_H - h) // 2
    pixels = [(x0 + i, y0 + j) for j in range(h) for i in range(w) if mask[j, i]]
    if shadow is not None:
        for dx, dy in shadow_offsets:
            for x, y in pixels:
                put(img, x + dx, y + dy, shadow)
    for x, y in pixels:
        put(img, x, y, colour)
