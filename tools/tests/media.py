"""Helpers for the media tool's tests: where the shipped files are, how to
read them, and how bright a colour looks."""
import os
import sys

import numpy as np
from PIL import Image

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)

from assetgen import paths  # noqa: E402
from assetgen.styles import classic, glossy, neon  # noqa: E402

# Folder of each shipped skin and the style that draws it.
SKINS = {
    "default": (paths.IMAGES, glossy),
    "neon": (os.path.join(paths.IMAGES, "neon"), neon),
    "classic": (os.path.join(paths.IMAGES, "classic"), classic),
}


def read(path, mode="RGB"):
    with Image.open(path) as img:
        return np.asarray(img.convert(mode))


def luminance(rgb):
    """Relative luminance (0 black to 1 white) of colours in 0-255, as the
    usual contrast ratios for text on screens define it."""
    c = np.asarray(rgb, dtype=np.float64) / 255.0
    c = np.where(c <= 0.03928, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)
    return c @ np.array([0.2126, 0.7152, 0.0722])


def contrast(a, b):
    """Contrast ratio of two luminances: 1 (none) to 21 (black on white)."""
    light, dark = max(a, b), min(a, b)
    return (light + 0.05) / (dark + 0.05)
