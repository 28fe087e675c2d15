"""Where the generated files go, relative to the repository root."""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
IMAGES = os.path.join(DATA, "images")
FONTS = os.path.join(DATA, "fonts")
SOUNDS = os.path.join(DATA, "sounds")
MUSIC = os.path.join(DATA, "music")
LEVELS = os.path.join(DATA, "levels")
EDITOR_IMAGES = os.path.join(ROOT, "editor", "images")
DIST_ICONS = os.path.join(ROOT, "dist", "icons")


def ensure(folder):
    os.makedirs(folder, exist_ok=True)
    return folder
