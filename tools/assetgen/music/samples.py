"""The module's samples, rendered by the synthesiser: a voice's loop for a
range of notes (or for a chord shape struck as one), and a drum's hit.

A voice's loop holds whole periods of its tone, band-limited so that the
highest note of its range plays no partial above the mixer's Nyquist
frequency, at as few samples a period as that needs: the mixer interpolates
between them. The sample's pitch is set by its relative note and fine-tune,
so that a pattern's note plays at its MIDI pitch (module note C-4 is MIDI
60). Drums keep the mixer's rate and end where they fall below -42 dB.
"""
import math

import numpy as np

from ..synth import RATE, midi_hz
from .xm import Sample

# The highest partial kept, as a share of the output rate.
_TOP = 0.42
# Samples a period of the high-resolution rendering that is band-limited.
_FINE = 512
_XM_BASE_RATE = 8363.0


def tune(rate, midi):
    """(relative note, fine-tune) that make module note `midi` - 12 play a
    sample of `rate` samples a second at that rate."""
    x = 12.0 * math.log2(rate / _XM_BASE_RATE) - midi + 60.0
    relative = int(round(x))
    finetune = int(round((x - relative) * 128.0))
    return relative, max(-128, min(127, finetune))


def _quantise(x, bits):
    peak = np.max(np.abs(x))
    scale = (32767.0 if bits == 16 else 127.0) / max(peak, 1e-12)
    kind = np.int16 if bits == 16 else np.int8
    return np.round(x * scale).astype(kind), peak


def _band_limited(signal, periods, harmonics, size):
    """`signal`, `periods` periods long, with only its first `harmonics`
    partials, resampled to `size` samples."""
    spectrum = np.fft.rfft(signal)
    keep = np.zeros(size // 2 + 1, dtype=complex)
    top = min(harmonics * periods + 1, len(keep), len(spectrum))
    keep[:top] = spectrum[:top]
    return np.fft.irfft(keep, size) * (size / len(signal))


def _content(tone, periods):
    """Partials (in periods of the note) up to the last one within 50 dB of
    the strongest."""
    spectrum = np.abs(np.fft.rfft(tone))
    strong = np.nonzero(spectrum > spectrum.max() * 10 ** (-50 / 20))[0]
    return max(1, int(math.ceil(strong[-1] / periods)))


def voice_sample(voice, shape, low, high, name):
    """The loop of `voice` playing the chord `shape` (semitones above its
    lowest note) with lowest notes from MIDI `low` to `high`. Returns the
    Sample and the peak of the tone before it was scaled to full range."""
    ratios = [2.0 ** (step / 12.0) for step in shape]
    cycles = voice.cycles if len(shape) == 1 else max(voice.cycles, 200)
    # The steady tone, each chord tone a whole number of periods in the loop.
    f = RATE / _FINE
    tone = sum(voice.tone(f * round(r * cycles) / cycles, cycles * _FINE) for r in ratios)
    harmonics = min(int(_TOP * RATE / midi_hz(high)), _content(tone, cycles))
    per_period = max(8, 2 * int(math.ceil(1.25 * harmonics)))
    rate = per_period * midi_hz(low)
    if voice.evolving:
        # The loop is the last period of the rendered start, where the tone
        # has settled.
        sound = _evolving(voice, ratios, low, harmonics, per_period)
        loop_start = len(sound) - per_period
    else:
        sound = _band_limited(tone, cycles, harmonics, cycles * per_period)
        loop_start = 0
    data, peak = _quantise(sound, 16 if len(sound) <= 6000 else 8)
    relative, finetune = tune(rate, low)
    sample = Sample(data, loop_start=loop_start, loop_length=len(data) - loop_start,
                    relative_note=relative,
                    finetune=finetune, name=name)
    return sample, peak


def _evolving(voice, ratios, low, harmonics, per_period):
    """The first seconds of a voice whose timbre changes, rendered at the
    mixer's rate for the reference note, band-limited and resampled to
    `per_period` samples a period; whole periods, so the loop follows on."""
    f = midi_hz(low)
    periods = int(round(voice.evolving * f))
    n = int(round(periods * RATE / f))
    tone = sum(voice.tone(f * r, n) for r in ratios)
    return _band_limited(tone, periods, harmonics, periods * per_period)


def drum_sample(drum, name):
    """The drum's hit at the mixer's rate, cut where it has died away, or
    its looped noise; returns the Sample and the hit's peak."""
    sound = drum.sound()
    if drum.loop:
        data, peak = _quantise(sound, 8)
        loop_length = len(data)
    else:
        level = np.abs(sound) / np.max(np.abs(sound))
        audible = np.nonzero(level > 10 ** (-30 / 20))[0]
        end = int(audible[-1]) + 1 if len(audible) else 1
        fade = min(end, int(RATE * 0.002))
        sound = sound[:end].copy()
        sound[end - fade:] *= np.linspace(1.0, 0.0, fade)
        data, peak = _quantise(sound, 8)
        loop_length = 0
    relative, finetune = tune(RATE, 60)
    return Sample(data, loop_length=loop_length, relative_note=relative, finetune=finetune,
                  name=name), peak
