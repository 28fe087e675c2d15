"""data/music/: the game's tracks, composed and synthesised here, encoded as
Ogg Vorbis at 22050 Hz.

Every file in data/music/ becomes a track in the game, so only the tracks are
written there. Each is a whole number of bars that loops without a click.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from ..paths import MUSIC, ensure
from ..synth import RATE, write_wav
from . import calm, drive, groove, sunny, tension

TRACKS = [groove, drive, calm, tension, sunny]


def render(module):
    return module.compose().mix()


def encode(samples, path, serial):
    """Encodes with a fixed stream serial so that the file is reproducible."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "track.wav")
        write_wav(wav, samples)
        subprocess.run(["oggenc", "--quiet", "-q", "3", "-s", str(serial), "-o", path, wav],
                       check=True)


def check(path):
    """Decodes the file again and refuses a track that clips after lossy
    encoding or whose length the game's data checks would reject."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "decoded.wav")
        subprocess.run(["oggdec", "--quiet", "-o", wav, path], check=True)
        with wave.open(wav, "rb") as w:
            rate, frames = w.getframerate(), w.getnframes()
            data = np.frombuffer(w.readframes(frames), dtype="<i2")
    seconds = frames / rate
    peak = np.max(np.abs(data.astype(np.int32))) / 32768.0
    if rate != RATE or not 45.0 <= seconds <= 90.0 or peak > 0.97:
        raise SystemExit(f"{path}: {rate} Hz, {seconds:.1f} s, peak {peak:.2f}")


def generate():
    ensure(MUSIC)
    for serial, module in enumerate(TRACKS, start=1):
        samples = render(module)
        path = os.path.join(MUSIC, module.FILE)
        encode(samples, path, serial)
        check(path)
