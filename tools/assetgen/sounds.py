"""data/sounds/: the effects, synthesised as 22050 Hz 16-bit mono WAV.

The default set lies in data/sounds/ itself, each extra skin's set in the
sub-folder named after the skin (data/sounds/neon/, data/sounds/classic/),
with the same file names. The game plays a skin's own sound where it has
one and the default set's file otherwise, file by file.
"""
import os

from .paths import SOUNDS, ensure
from .soundsets import FILES, as_loud_as, classic, glossy, neon
from .synth import write_wav

DEFAULT_SET = glossy
# Named as the skins' image folders are.
SKIN_SETS = {
    "neon": neon,
    "classic": classic,
}


def sound(sounds, name):
    """The samples of file `name` of a set; a skin's at the loudness of the
    default set's."""
    samples = sounds.SOUNDS[name]()
    if sounds is DEFAULT_SET:
        return samples
    return as_loud_as(samples, DEFAULT_SET.SOUNDS[name]())


def write_set(folder, sounds):
    ensure(folder)
    for name in FILES:
        write_wav(os.path.join(folder, name), sound(sounds, name))


def generate():
    write_set(SOUNDS, DEFAULT_SET)
    for skin, sounds in SKIN_SETS.items():
        write_set(os.path.join(SOUNDS, skin), sounds)
