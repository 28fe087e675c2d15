"""data/fonts/: the two TrueType faces the game opens, copied unchanged from
free fonts in Debian's packages, with their licence texts beside them.

The title face also sets the HUD at 14 pixels on a 320 x 240 screen, so it
must stay crisp that small: DejaVu Sans Condensed Bold is well hinted and
narrow enough that "Points" and a five-digit score fit their HUD slots.
"""
import os
import shutil

from .paths import FONTS, ensure

# (shipped name, source font, Debian package, licence file written beside it)
FACES = [
    ("nocontrol.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
     "fonts-dejavu-core", "nocontrol-LICENSE.txt"),
    ("arial.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "fonts-liberation2", "arial-LICENSE.txt"),
]


def generate():
    ensure(FONTS)
    for name, source, package, licence in FACES:
        shutil.copyfile(source, os.path.join(FONTS, name))
        copyright_file = f"/usr/share/doc/{package}/copyright"
        with open(copyright_file, encoding="utf-8") as f:
            text = f.read()
        header = (f"{name} is an unchanged copy of {os.path.basename(source)}\n"
                  f"from the Debian package {package}. Its copyright and licence:\n\n")
        with open(os.path.join(FONTS, licence), "w", encoding="utf-8", newline="\n") as f:
            f.write(header + text)
