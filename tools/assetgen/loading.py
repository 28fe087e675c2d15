"""The loading screen's title picture (320 x 240).

The game draws its progress blocks over it at y = 210, x = 10 + 15k, so the
strip from y = 200 down to 232 stays plain background. The logo uses three
flat colour bands rather than a gradient, which would band on a 16-bit screen.
"""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from .pixels import blank, snap565
from .styles import glossy

W, H = 320, 240
BACKGROUND = (8, 10, 30)
STRIP_TOP, STRIP_BOTTOM = 200, 232
TITLE_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
TEXT_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"

# A wall of bricks across the top, with a hole the ball has punched through.
WALL = [
    "77777777777777777777",
    "44441444444444414444",
    "99999999..9999999999",
    "6666663....336666666",
    "222222......22222222",
]


def picture():
    img = blank(W, H, BACKGROUND)
    _stars(img)
    _wall(img)
    img = _title(img)
    _paddle_and_ball(img)
    _snap(img)
    return img


def _stars(img):
    rng = np.random.default_rng(1987)
    for _ in range(90):
        x, y = int(rng.integers(0, W)), int(rng.integers(60, H))
        if STRIP_TOP - 4 <= y <= STRIP_BOTTOM + 4:
            continue
        level = int(rng.integers(70, 220))
        img[y, x] = snap565((level, level, min(255, level + 40)))


def _wall(img):
    for row, line in enumerate(WALL):
        for column, code in enumerate(line):
            if code == ".":
                continue
            x, y = 1 + 16 * column, 6 + 10 * row
            img[y:y + 9, x:x + 15] = glossy.brick(int(code))


def _title(img):
    """Draws the game's name, supersampled four times for smooth edges."""
    scale = 4
    big = Image.new("L", (W * scale, H * scale), 0)
    draw = ImageDraw.Draw(big)
    font = ImageFont.truetype(TITLE_FONT, 62 * scale)
    text = "Tarvolin"
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    x = (W * scale - (right - left)) // 2 - left
    y = 78 * scale - top
    draw.text((x, y), text, font=font, fill=255)
    # A 3-pixel outline: the letters grown by a max filter.
    outline = big.filter(ImageFilter.MaxFilter(2 * 3 * scale + 1))

    def down(mask):
        return np.asarray(mask.resize((W, H), Image.LANCZOS), dtype=np.float32) / 255

    g, o = down(big), down(outline)
    shadow = np.roll(np.roll(o, 3, axis=0), 3, axis=1)
    out = img.astype(np.float32)
    out = _over(out, (0, 0, 0), shadow * 0.8)
    out = _over(out, (70, 20, 60), o)
    rows = np.arange(H)[:, None]
    top_y, bottom_y = 78, 78 + (bottom - top) // scale
    band = (rows - top_y) / max(1, bottom_y - top_y)
    fill = np.zeros((H, W, 3), dtype=np.float32)
    fill[:] = (220, 55, 45)
    fill[np.broadcast_to(band < 0.68, (H, W))] = (255, 150, 35)
    fill[np.broadcast_to(band < 0.36, (H, W))] = (255, 232, 120)
    out = out * (1 - g[..., None]) + fill * g[..., None]
    # A thin white glint along the top of the letters.
    glint = np.clip(g - np.roll(g, 2, axis=0), 0, 1) * (band < 0.36)
    out = _over(out, (255, 255, 255), glint * 0.8)

    pil = Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8))
    draw = ImageDraw.Draw(pil)
    small = ImageFont.truetype(TEXT_FONT, 13)
    caption = "break every brick"
    width = draw.textlength(caption, font=small)
    draw.text(((W - width) / 2, 158), caption, font=small, fill=(150, 220, 255))
    draw.text((10, 186), "Loading", font=small, fill=(200, 200, 215))
    return np.array(pil)


def _over(base, colour, alpha):
    a = alpha[..., None]
    return base * (1 - a) + np.array(colour, dtype=np.float32) * a


def _paddle_and_ball(img):
    paddle = glossy.paddle()
    ph, pw = paddle.shape[:2]
    px, py = 250, 186
    img[py:py + ph, px:px + pw] = np.where(paddle.sum(axis=2, keepdims=True) > 0, paddle,
                                           img[py:py + ph, px:px + pw])
    ball = glossy.ball()
    for step, fade in ((3, 0.25), (2, 0.45), (1, 0.7), (0, 1.0)):
        bx, by = 262 - 9 * step, 172 - 6 * step
        patch = img[by:by + 6, bx:bx + 6]
        lit = ball.sum(axis=2) > 0
        patch[lit] = (ball[lit] * fade + patch[lit] * (1 - fade)).astype(np.uint8)


def _snap(img):
    flat = img.reshape(-1, 3)
    unique, inverse = np.unique(flat, axis=0, return_inverse=True)
    snapped = np.array([snap565(tuple(c)) for c in unique], dtype=np.uint8)
    img[:] = snapped[inverse.reshape(-1)].reshape(img.shape)
