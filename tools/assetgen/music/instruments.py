"""The band: pitched voices and drums, each a function returning a mono
sample array (release tail included) for one note or hit.

Voices take (MIDI pitch, seconds held); drums take nothing and are rendered
once per track, then placed at every hit.
"""
import numpy as np

from ..synth import (RATE, adsr, decay_env, highpass, midi_hz, noise, pulse, saw, sine,
                     triangle, vibrato)


def _n(seconds):
    return max(1, int(RATE * seconds))


def _fm(freq, n, ratio, index, index_decay):
    """Two-operator FM: a sine whose phase is bent by a decaying modulator."""
    t = np.arange(n) / RATE
    mod = index * np.exp(-t / index_decay) * np.sin(2 * np.pi * freq * ratio * t)
    return np.sin(2 * np.pi * freq * t + mod)


# Pitched voices -----------------------------------------------------------

def chip_lead(pitch, held):
    n = _n(held + 0.1)
    tone = pulse(vibrato(midi_hz(pitch), n), n, duty=0.25)
    return tone * adsr(n, 0.004, 0.2, 0.65, 0.08, held)


def chip_arp(pitch, held):
    n = _n(held + 0.03)
    return pulse(midi_hz(pitch), n, duty=0.125) * adsr(n, 0.002, 0.06, 0.35, 0.03, held)


def tri_bass(pitch, held):
    n = _n(held + 0.04)
    f = midi_hz(pitch)
    return (0.8 * triangle(f, n) + 0.2 * sine(f, n)) * adsr(n, 0.003, 0.3, 0.8, 0.04, held)


def saw_lead(pitch, held):
    n = _n(held + 0.12)
    f = vibrato(midi_hz(pitch), n, depth_semitones=0.12, rate_hz=6.0, delay=0.18)
    tone = 0.4 * saw(f * 1.004, n) + 0.4 * saw(f * 0.996, n) + 0.35 * pulse(f, n, 0.5)
    return 0.8 * tone * adsr(n, 0.006, 0.25, 0.7, 0.1, held)


def saw_bass(pitch, held):
    n = _n(held + 0.03)
    f = midi_hz(pitch)
    tone = 0.55 * saw(f, n) + 0.6 * sine(f, n) + 0.3 * sine(f / 2, n)
    return tone * adsr(n, 0.002, 0.12, 0.55, 0.03, held)


def power_chord(pitch, held):
    n = _n(held + 0.05)
    f = midi_hz(pitch)
    tone = pulse(f, n, 0.5) + 0.8 * pulse(f * 1.4983, n, 0.5) + 0.5 * pulse(f * 2, n, 0.3)
    return 0.35 * tone * adsr(n, 0.003, 0.1, 0.45, 0.05, held)


def pad(pitch, held):
    n = _n(held + 0.7)
    f = midi_hz(pitch)
    tone = (sine(f * 1.003, n) + sine(f * 0.997, n) + 0.35 * triangle(f * 2.001, n)
            + 0.15 * sine(f * 3, n))
    return 0.4 * tone * adsr(n, 0.35, 1.0, 0.8, 0.7, held)


def bell(pitch, held):
    n = _n(held + 1.2)
    f = midi_hz(pitch)
    tone = _fm(f, n, 2.0, 2.2, 0.25) + 0.25 * sine(2 * f, n)
    return 0.6 * tone * adsr(n, 0.002, 0.5, 0.25, 1.0, held)


def soft_bass(pitch, held):
    n = _n(held + 0.15)
    f = midi_hz(pitch)
    tone = sine(f, n) + 0.25 * triangle(f, n) + 0.12 * sine(2 * f, n)
    return tone * adsr(n, 0.01, 0.6, 0.7, 0.15, held)


def strings(pitch, held):
    """Short bowed-sounding notes for ostinatos."""
    n = _n(held + 0.06)
    f = midi_hz(pitch)
    tone = 0.5 * saw(f * 1.003, n) + 0.5 * saw(f * 0.997, n) + 0.5 * triangle(f, n)
    return 0.6 * tone * adsr(n, 0.008, 0.15, 0.6, 0.06, held)


def organ(pitch, held):
    n = _n(held + 0.05)
    f = midi_hz(pitch)
    tone = sine(f, n) + 0.5 * sine(2 * f, n) + 0.3 * sine(3 * f, n) + 0.15 * sine(4 * f, n)
    return 0.5 * tone * adsr(n, 0.01, 0.3, 0.85, 0.05, held)


# Drums --------------------------------------------------------------------

def kick():
    n = _n(0.3)
    t = np.arange(n) / RATE
    freq = 45.0 + 110.0 * np.exp(-t / 0.03)
    body = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay_env(n, 0.28)
    click = noise(n, 11) * decay_env(n, 0.006) * 0.3
    return body + click


def soft_kick():
    n = _n(0.25)
    t = np.arange(n) / RATE
    freq = 50.0 + 60.0 * np.exp(-t / 0.04)
    return 0.8 * np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay_env(n, 0.22)


def snare():
    n = _n(0.22)
    rattle = highpass(noise(n, 12), 1500.0) * decay_env(n, 0.16)
    body = sine(185.0, n) * decay_env(n, 0.07)
    return 0.7 * rattle + 0.6 * body


def hat(open_hat=False):
    length = 0.3 if open_hat else 0.05
    n = _n(length)
    hiss = highpass(highpass(noise(n, 14 if open_hat else 15), 6000.0), 6000.0)
    return 0.5 * hiss * decay_env(n, length)


def shaker():
    n = _n(0.08)
    t = np.arange(n) / RATE
    env = np.clip(t / 0.015, 0, 1) * decay_env(n, 0.08)
    return 0.35 * highpass(noise(n, 16), 4000.0) * env


def tom(pitch_hz):
    n = _n(0.35)
    t = np.arange(n) / RATE
    freq = pitch_hz * (1.0 + 0.5 * np.exp(-t / 0.04))
    return 0.8 * np.sin(2 * np.pi * np.cumsum(freq) / RATE) * decay_env(n, 0.3)


def crash():
    n = _n(1.4)
    hiss = highpass(noise(n, 17), 3000.0)
    return 0.45 * hiss * decay_env(n, 1.4)


def rim():
    n = _n(0.05)
    return 0.6 * (sine(1700.0, n) + 0.5 * highpass(noise(n, 18), 2000.0)) * decay_env(n, 0.03)
