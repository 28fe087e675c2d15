"""data/fonts/: the two TrueType faces the game opens, copied unchanged from
free fonts in Debian's packages, with their licence texts beside them.

The screens are 320 x 240 pixels and their texts have fixed positions, so
the faces are condensed ones, chosen by their SDL_ttf metrics:
- the title face sets the menus at 24 pixels and the HUD at 14. Roboto
  Condensed Bold draws the title at y 190 and the by-line at y 210 with two
  clear rows between their visible ink, and "Points" and a five-digit score
  fit their HUD slots;
- the text face sets the credits at 14 and the options at 16. Roboto
  Condensed draws the longest credits line 264 pixels wide, so from x 30 it
  ends well before the right edge (Liberation Sans, the face before, ran one
  pixel past it).
"""
import os
import shutil

from .paths import FONTS, ensure

ROBOTO = "/usr/share/fonts/truetype/roboto/unhinted"
APACHE_2 = "/usr/share/common-licenses/Apache-2.0"

# (shipped name, source font, Debian package, licence file written beside it,
#  full licence text that the package's copyright file only refers to)
FACES = [
    ("nocontrol.ttf", f"{ROBOTO}/RobotoCondensed-Bold.ttf",
     "fonts-roboto-unhinted", "nocontrol-LICENSE.txt", APACHE_2),
    ("arial.ttf", f"{ROBOTO}/RobotoCondensed-Regular.ttf",
     "fonts-roboto-unhinted", "arial-LICENSE.txt", APACHE_2),
]


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def generate():
    ensure(FONTS)
    for name, source, package, licence, full_text in FACES:
        shutil.copyfile(source, os.path.join(FONTS, name))
        header = (f"{name} is an unchanged copy of {os.path.basename(source)}\n"
                  f"from the Debian package {package}. Its copyright and licence:\n\n")
        text = header + read(f"/usr/share/doc/{package}/copyright")
        text += (f"\n\nThe licence named above, as Debian ships it in {full_text}:\n\n"
                 + read(full_text))
        with open(os.path.join(FONTS, licence), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
