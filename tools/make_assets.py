#!/usr/bin/python3
"""Generates every shipped media file and level of Tarvolin.

Run with /usr/bin/python3 (the interpreter that has PIL and numpy); `make
assets` does this. All randomness uses fixed seeds, so two runs give the same
files. Naming kinds on the command line ("images music") regenerates only
those, which saves time while working on one of them.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assetgen import (editor_pictures, fonts, icons, images, levels, music, skins,  # noqa: E402
                      sounds)

KINDS = {
    "images": images.generate,
    "skins": skins.generate,
    "editor": editor_pictures.generate,
    "icons": icons.generate,
    "fonts": fonts.generate,
    "sounds": sounds.generate,
    "music": music.generate,
    "levels": levels.generate,
}


def main():
    wanted = sys.argv[1:] or list(KINDS)
    unknown = [kind for kind in wanted if kind not in KINDS]
    if unknown:
        sys.exit(f"make_assets: unknown kind {', '.join(unknown)}; kinds: {' '.join(KINDS)}")
    for kind in wanted:
        print(f"make_assets: {kind}", flush=True)
        KINDS[kind]()


if __name__ == "__main__":
    main()
