"""data/music/: the game's tracks, composed here and written as tracker
modules (XM) whose samples the synthesiser renders.

Every file in data/music/ becomes a track in the game, so only the tracks are
written there. Each module plays its whole number of bars once and ends; the
game starts it again. The tool plays every module back through libmikmod as
the game's SDL_mixer does, sets its level from what it hears and refuses a
module that clips, is silent, runs longer than its bars or breaks the
console's limits.
"""
import os

import numpy as np

from ..paths import MUSIC, ensure
from . import calm, drive, groove, mikmod, sunny, tension, tracker, xm

TRACKS = [groove, drive, calm, tension, sunny]
# The loudest sample of a track at the game's highest music volume.
PEAK = 0.85
MAX_CHANNELS = 8
MAX_BYTES = 150 * 1024


def module_of(track):
    """The track's module, its notes' volumes set so that it peaks at PEAK
    (or as loud as the volumes go). libmikmod mixes one voice at full volume
    to at most 0.19 of full scale in the middle of the stereo picture (0.37
    at one side; SDL_mixer sets its master volume to 96 of 128, and it pans
    linearly), however many channels the module declares; the global volume
    starts at its highest. So a track whose loudest note (a kick) stands far
    above the rest peaks well below PEAK, its loudest note at full volume."""
    song = track.compose()
    name = os.path.splitext(track.FILE)[0]
    first = tracker.build(song, name, track.CHANNELS)
    level = min(1.0, PEAK / peak_of(mikmod.render(xm.write(first))))
    return song, tracker.build(song, name, track.CHANNELS, level)


def peak_of(samples):
    return np.max(np.abs(samples.astype(np.int32))) / 32768.0


def check(path, song):
    """Parses the file back and plays it; refuses what the game or the
    console could not take."""
    with open(path, "rb") as f:
        data = f.read()
    module = xm.read(data)
    sound = mikmod.render(data)
    seconds = len(sound) / mikmod.RATE
    peak = peak_of(sound)
    loud = np.sqrt(np.mean((sound.astype(np.float64) / 32768.0) ** 2))
    if (module.channels > MAX_CHANNELS or len(data) > MAX_BYTES
            or abs(module.seconds() - song.seconds()) > 1e-6
            or not 45.0 <= seconds <= 90.0 or peak > 0.97 or loud < 0.02):
        raise SystemExit(f"{path}: {module.channels} channels, {len(data)} bytes, "
                         f"{seconds:.1f} s, peak {peak:.2f}, rms {loud:.3f}")


def generate():
    ensure(MUSIC)
    for track in TRACKS:
        song, module = module_of(track)
        path = os.path.join(MUSIC, track.FILE)
        with open(path, "wb") as f:
            f.write(xm.write(module))
        check(path, song)
        print(f"  {track.FILE}: {os.path.getsize(path)} bytes, {module.channels} channels, "
              f"{tracker.busy_voices(song, module):.1f} voices sounding on average")
