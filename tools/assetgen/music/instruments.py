"""The band: pitched voices and drums, described so that each can become a
module's sample.

A voice is a steady tone (the oscillators of the synthesiser at a given
frequency) shaped by an envelope, which the module's instrument plays: its
volume envelope does the attack, decay and sustain, a key-off the release,
and its auto-vibrato the vibrato. The tone repeats after `cycles` periods of
the note, which is as long as the sample's loop has to be: one for a plain
wave, more when partials are detuned against each other (250 periods hold a
0.4 % detune exactly). A voice whose timbre changes as it rings (the bell)
renders its first `evolving` seconds in full before the loop.

A drum is a short sound rendered once; its sample is that sound, or a
stretch of its noise looped under an envelope (`loop`).
"""
from dataclasses import dataclass

import numpy as np

from ..synth import RATE, decay_env, highpass, noise, pulse, saw, sine, triangle


@dataclass(frozen=True, eq=False)
class Voice:
    name: str
    tone: object              # tone(freq, n): the voice's sound at a steady pitch
    attack: float
    decay: float              # time constant of the fall to the sustain level
    sustain: float
    release: float
    cycles: int = 1
    vibrato: tuple = None     # (depth in semitones, rate in Hz, delay in seconds)
    evolving: float = 0.0


@dataclass(frozen=True, eq=False)
class Drum:
    name: str
    sound: object             # sound(): the whole hit
    loop: tuple = None        # (seconds of noise looped, decay time): a long noisy ring


def _fm(freq, n, ratio, index, index_decay):
    """Two-operator FM: a sine whose phase is bent by a decaying modulator."""
    t = np.arange(n) / RATE
    mod = index * np.exp(-t / index_decay) * np.sin(2 * np.pi * freq * ratio * t)
    return np.sin(2 * np.pi * freq * t + mod)


# Pitched voices -----------------------------------------------------------

CHIP_LEAD = Voice("chip lead", lambda f, n: pulse(f, n, duty=0.25), 0.004, 0.2, 0.65, 0.08,
                  vibrato=(0.15, 5.5, 0.12))
CHIP_ARP = Voice("chip arp", lambda f, n: pulse(f, n, duty=0.125), 0.002, 0.06, 0.35, 0.03)
TRI_BASS = Voice("triangle bass", lambda f, n: 0.8 * triangle(f, n) + 0.2 * sine(f, n),
                 0.003, 0.3, 0.8, 0.04)
SAW_LEAD = Voice("saw lead", lambda f, n: 0.8 * (0.4 * saw(f * 1.004, n) + 0.4 * saw(f * 0.996, n)
                                                 + 0.35 * pulse(f, n, 0.5)),
                 0.006, 0.25, 0.7, 0.1, cycles=250, vibrato=(0.12, 6.0, 0.18))
SAW_BASS = Voice("saw bass", lambda f, n: 0.55 * saw(f, n) + 0.6 * sine(f, n) + 0.3 * sine(f / 2, n),
                 0.002, 0.12, 0.55, 0.03, cycles=2)
# A root, its fifth (a just 3:2, so that two periods hold the loop) and octave.
POWER_CHORD = Voice("power chord", lambda f, n: 0.35 * (pulse(f, n, 0.5) + 0.8 * pulse(f * 1.5, n, 0.5)
                                                        + 0.5 * pulse(f * 2, n, 0.3)),
                    0.003, 0.1, 0.45, 0.05, cycles=2)
PAD = Voice("pad", lambda f, n: 0.4 * (sine(f * 1.004, n) + sine(f * 0.996, n)
                                       + 0.35 * triangle(f * 2, n) + 0.15 * sine(f * 3, n)),
            0.35, 1.0, 0.8, 0.7, cycles=250)
BELL = Voice("bell", lambda f, n: 0.6 * (_fm(f, n, 2.0, 2.2, 0.25) + 0.25 * sine(2 * f, n)),
             0.002, 0.5, 0.25, 1.0, evolving=0.5)
SOFT_BASS = Voice("soft bass", lambda f, n: sine(f, n) + 0.25 * triangle(f, n) + 0.12 * sine(2 * f, n),
                  0.01, 0.6, 0.7, 0.15)
# Short bowed-sounding notes for ostinatos.
STRINGS = Voice("strings", lambda f, n: 0.6 * (0.5 * saw(f * 1.004, n) + 0.5 * saw(f * 0.996, n)
                                               + 0.5 * triangle(f, n)),
                0.008, 0.15, 0.6, 0.06, cycles=250)
ORGAN = Voice("organ", lambda f, n: 0.5 * (sine(f, n) + 0.5 * sine(2 * f, n) + 0.3 * sine(3 * f, n)
                                           + 0.15 * sine(4 * f, n)),
              0.01, 0.3, 0.85, 0.05)


# Drums --------------------------------------------------------------------

def _n(seconds):
    return max(1, int(RATE * seconds))


def _full_scale(x):
    """Noise filtered close to the Nyquist frequency keeps only part of its
    level (a hat's hiss a few per cent); brought back to full scale, the
    drum's own factor sets how loud it is against the rest of the kit."""
    return x / np.max(np.abs(x))


def _kick():
    n = _n(0.3)
    t = np.arange(n) / RATE
    freq = 45.0 + 110.0 * np.exp(-t / 0.03)
    body = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay_env(n, 0.28)
    click = noise(n, 11) * decay_env(n, 0.006) * 0.3
    return body + click


def _soft_kick():
    n = _n(0.25)
    t = np.arange(n) / RATE
    freq = 50.0 + 60.0 * np.exp(-t / 0.04)
    return 0.8 * np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay_env(n, 0.22)


def _snare():
    n = _n(0.22)
    rattle = highpass(noise(n, 12), 1500.0) * decay_env(n, 0.16)
    body = sine(185.0, n) * decay_env(n, 0.07)
    return 0.7 * rattle + 0.6 * body


def _hat(open_hat=False):
    length = 0.3 if open_hat else 0.05
    n = _n(length)
    hiss = _full_scale(highpass(highpass(noise(n, 14 if open_hat else 15), 6000.0), 6000.0))
    return 0.5 * hiss * decay_env(n, length)


def _shaker():
    n = _n(0.08)
    t = np.arange(n) / RATE
    env = np.clip(t / 0.015, 0, 1) * decay_env(n, 0.08)
    return 0.35 * _full_scale(highpass(noise(n, 16), 4000.0)) * env


def _tom(pitch_hz):
    n = _n(0.35)
    t = np.arange(n) / RATE
    freq = pitch_hz * (1.0 + 0.5 * np.exp(-t / 0.04))
    return 0.8 * np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay_env(n, 0.3)


def _crash():
    return 0.45 * highpass(noise(_n(0.25), 17), 3000.0)


def _rim():
    n = _n(0.05)
    return 0.6 * (sine(1700.0, n) + 0.5 * highpass(noise(n, 18), 2000.0)) * decay_env(n, 0.03)


KICK = Drum("kick", _kick)
SOFT_KICK = Drum("soft kick", _soft_kick)
SNARE = Drum("snare", _snare)
HAT = Drum("hat", _hat)
OPEN_HAT = Drum("open hat", lambda: _hat(True))
SHAKER = Drum("shaker", _shaker)
RIM = Drum("rim", _rim)
CRASH = Drum("crash", _crash, loop=(0.25, 1.4))
TOMS = [Drum(f"tom {i + 1}", lambda hz=hz: _tom(hz)) for i, hz in enumerate((160.0, 120.0, 90.0))]
