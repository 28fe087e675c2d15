"""Small pixel-art toolkit on numpy arrays (height x width x 3, uint8).

The game converts every image to a 16-bit RGB565 screen without alpha, so
everything written here is snapped to colours that survive that conversion
unchanged: what the previews show is what the player sees.
"""
import numpy as np
from PIL import Image

BLACK = (0, 0, 0)


def snap565(color):
    """The colour a 16-bit screen shows for `color` (channels truncated to 5/6/5 bits)."""
    r, g, b = (int(max(0, min(255, round(c)))) for c in color)
    r5, g6, b5 = r >> 3, g >> 2, b >> 3
    return ((r5 << 3) | (r5 >> 2), (g6 << 2) | (g6 >> 4), (b5 << 3) | (b5 >> 2))


def opaque(color):
    """`color` snapped to RGB565, but never pure black, for pixels that must
    stay visible where black is the transparent colour key."""
    c = snap565(color)
    return c if c != BLACK else snap565((8, 8, 8))


def shade(color, factor):
    """Scales a colour towards black (factor < 1) or white (factor > 1)."""
    if factor <= 1:
        return tuple(c * factor for c in color)
    t = factor - 1
    return tuple(c + (255 - c) * t for c in color)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def blank(w, h, color=BLACK):
    img = np.zeros((h, w, 3), dtype=np.uint8)
    img[:, :] = snap565(color)
    return img


def put(img, x, y, color):
    h, w = img.shape[:2]
    if 0 <= x < w and 0 <= y < h:
        img[y, x] = snap565(color)


def fill(img, x, y, w, h, color):
    H, W = img.shape[:2]
    x0, y0, x1, y1 = max(0, x), max(0, y), min(W, x + w), min(H, y + h)
    if x0 < x1 and y0 < y1:
        img[y0:y1, x0:x1] = snap565(color)


def frame(img, x, y, w, h, color):
    """A one-pixel rectangle outline."""
    fill(img, x, y, w, 1, color)
    fill(img, x, y + h - 1, w, 1, color)
    fill(img, x, y, 1, h, color)
    fill(img, x + w - 1, y, 1, h, color)


def bevel(img, x, y, w, h, light, dark):
    """Raised edge: light top and left, dark bottom and right."""
    fill(img, x, y, w, 1, light)
    fill(img, x, y, 1, h, light)
    fill(img, x, y + h - 1, w, 1, dark)
    fill(img, x + w - 1, y, 1, h, dark)


def disc_mask(size, inset=0.0):
    """A round mask of size x size pixels whose corners are cut."""
    c = (size - 1) / 2
    yy, xx = np.mgrid[0:size, 0:size]
    return (xx - c) ** 2 + (yy - c) ** 2 <= (size / 2 - inset) ** 2 + 0.5


def capsule_mask(w, h):
    """A pill shape: a rectangle with fully rounded left and right ends."""
    r = h / 2
    yy, xx = np.mgrid[0:h, 0:w]
    cx = np.clip(xx + 0.5, r, w - r)
    return (xx + 0.5 - cx) ** 2 + (yy + 0.5 - r) ** 2 <= r * r + 0.3


def edge_of(mask):
    """The outermost pixels of a mask (set, with an unset 4-neighbour)."""
    padded = np.pad(mask, 1)
    inner = padded[:-2, 1:-1] & padded[2:, 1:-1] & padded[1:-1, :-2] & padded[1:-1, 2:]
    return mask & ~inner


def to_image(img, mode="RGB"):
    return Image.fromarray(np.ascontiguousarray(img), "RGB").convert(mode)


def save_png(img, path):
    to_image(img).save(path, optimize=True)


def save_keyed_png(img, path):
    """A sprite whose black pixels are fully transparent and the rest fully
    opaque: the same picture whether a loader keeps the alpha or keys out
    black."""
    alpha = np.where(np.any(img != 0, axis=2), 255, 0).astype(np.uint8)
    save_rgba_png(np.dstack([img, alpha]), path)


def save_rgba_png(rgba, path):
    """A picture with real transparency (editor toolbar pictures)."""
    Image.fromarray(np.ascontiguousarray(rgba), "RGBA").save(path, optimize=True)


def save_bmp(img, path):
    """A 24-bit Windows bitmap."""
    to_image(img).save(path, format="BMP")

