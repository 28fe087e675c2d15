"""Sound synthesis shared by the effects and the music: band-limited
oscillators, envelopes, noise and WAV output, all at the game mixer's rate.

The pulse and saw oscillators are corrected with polyBLEP so that high notes
do not alias at 22050 Hz, where naive square waves fold back as harsh tones.
"""
import wave

import numpy as np

RATE = 22050


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def phase_of(freq, n):
    """Running phase (0..1) and per-sample phase step for a constant or
    per-sample frequency."""
    step = np.broadcast_to(np.asarray(freq, dtype=np.float64) / RATE, (n,))
    phase = np.cumsum(step) - step
    return phase % 1.0, step


def _polyblep(t, dt):
    out = np.zeros_like(t)
    rise = t < dt
    x = t[rise] / dt[rise]
    out[rise] = x + x - x * x - 1.0
    fall = t > 1.0 - dt
    x = (t[fall] - 1.0) / dt[fall]
    out[fall] = x * x + x + x + 1.0
    return out


def saw(freq, n):
    t, dt = phase_of(freq, n)
    return 2.0 * t - 1.0 - _polyblep(t, dt)


def pulse(freq, n, duty=0.5):
    t, dt = phase_of(freq, n)
    out = np.where(t < duty, 1.0, -1.0)
    out += _polyblep(t, dt)
    out -= _polyblep((t - duty) % 1.0, dt)
    # Centre the wave so narrow pulses carry no DC offset.
    return out - (2.0 * duty - 1.0)


def triangle(freq, n):
    t, _ = phase_of(freq, n)
    return 4.0 * np.abs(t - 0.5) - 1.0


def sine(freq, n):
    t, _ = phase_of(freq, n)
    return np.sin(2.0 * np.pi * t)


def vibrato(freq, n, depth_semitones=0.15, rate_hz=5.5, delay=0.12):
    """Per-sample frequency with a vibrato that sets in after `delay` seconds."""
    t = np.arange(n) / RATE
    ramp = np.clip((t - delay) / 0.15, 0.0, 1.0)
    return freq * 2.0 ** (depth_semitones / 12.0 * ramp * np.sin(2 * np.pi * rate_hz * t))


def adsr(n, attack, decay, sustain, release, hold):
    """Envelope over n samples: rise over `attack`, fall towards `sustain`
    with time constant `decay`, and from `hold` seconds on fade to zero over
    `release` seconds."""
    def level(t):
        rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
        body = sustain + (1.0 - sustain) * np.exp(-np.maximum(t - attack, 0.0) / max(decay, 1e-6))
        return np.where(t < attack, rise, body)

    t = np.arange(n) / RATE
    released = level(np.float64(hold)) * np.clip(1.0 - (t - hold) / max(release, 1e-6), 0.0, 1.0)
    return np.where(t < hold, level(t), released)


def decay_env(n, seconds):
    """Exponential decay to about -60 dB after `seconds`."""
    return np.exp(-6.9 * np.arange(n) / (RATE * seconds))


def noise(n, seed):
    return np.random.default_rng(seed).uniform(-1.0, 1.0, n)


def one_pole_lowpass(x, cutoff_hz):
    """A gentle first-order low-pass (used on short drum and effect sounds)."""
    a = np.exp(-2.0 * np.pi * cutoff_hz / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1.0 - a) * v + a * acc
        y[i] = acc
    return y


def resonant_lowpass(x, cutoff_hz, resonance=0.7):
    """A two-pole state-variable low-pass (the trapezoidal form, stable at
    any cutoff) whose cutoff may change every sample, as an analogue
    synthesiser's filter sweeps; `resonance` is its Q: 0.7 is flat, higher
    values ring at the cutoff."""
    cutoff = np.broadcast_to(np.minimum(np.asarray(cutoff_hz, dtype=np.float64), 0.45 * RATE),
                             (len(x),))
    g = np.tan(np.pi * cutoff / RATE)
    k = 1.0 / resonance
    a1 = 1.0 / (1.0 + g * (g + k))
    a2, a3 = g * a1, g * g * a1
    y = np.empty(len(x))
    s1 = s2 = 0.0
    for i, v in enumerate(x):
        v3 = v - s2
        v1 = a1[i] * s1 + a2[i] * v3
        v2 = s2 + a2[i] * s1 + a3[i] * v3
        s1, s2 = 2.0 * v1 - s1, 2.0 * v2 - s2
        y[i] = v2
    return y


def highpass(x, cutoff_hz):
    return x - one_pole_lowpass(x, cutoff_hz)


def fade_edges(x, fade_in=0.003, fade_out=0.003):
    """Short linear fades so a sound starts and ends at zero: no click."""
    gain = np.ones(len(x))
    a, b = int(RATE * fade_in), int(RATE * fade_out)
    gain[:a] = np.linspace(0.0, 1.0, a, endpoint=False)
    gain[len(x) - b:] = np.linspace(1.0, 0.0, b)
    return x * (gain[:, None] if x.ndim == 2 else gain)


def write_wav(path, samples):
    """16-bit PCM at RATE; `samples` is mono (n) or stereo (n x 2) in -1..1."""
    data = np.clip(np.round(np.asarray(samples) * 32767.0), -32767, 32767).astype("<i2")
    channels = 1 if data.ndim == 1 else data.shape[1]
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())
