"""The classic skin's sounds: an old home console's sound chip for its flat
8-bit colours. Pulse waves of a few fixed widths, a stepped triangle and a
shift-register noise, their pitch and volume set once a video frame and the
volume in sixteen steps: the paddle a triangle "boop", a wall a burst of
metallic noise, a damaged brick two thin pulse notes, a broken brick noise
that darkens frame by frame over a falling square, steel a pulse ping with
an inharmonic overtone, the shot a pulse that falls in steps. Chords are
played as the chip plays them, one note a frame.
"""
import numpy as np

from ..synth import RATE, fade_edges, midi_hz, pulse, triangle

# The chip's registers are written once a frame of a 60 Hz display.
FRAME = 1.0 / 60.0
_VOLUME_STEPS = 15


def _frame_starts(n):
    """For every sample, the start time of the frame it falls in."""
    return np.floor(np.arange(n) / (RATE * FRAME)) * FRAME


def _steps(volume, t):
    return np.round(np.clip(volume(t), 0.0, 1.0) * _VOLUME_STEPS) / _VOLUME_STEPS


def _voice(n, wave, pitch, volume):
    """`wave(freq, n)` at `pitch(t)` Hz and `volume(t)` (0..1), both read at
    each frame's start and held through the frame, the volume in steps."""
    t = _frame_starts(n)
    return wave(np.broadcast_to(pitch(t), (n,)), n) * _steps(volume, t)


def _square(duty):
    """A pulse wave of width `duty` (a number, or one per sample), peaking at
    full scale."""
    return lambda f, n: pulse(f, n, duty) / (2.0 * np.maximum(duty, 1.0 - duty))


def _triangle(f, n):
    """The chip's triangle: sixteen levels up and down."""
    return np.round((triangle(f, n) + 1.0) * 7.5) / 7.5 - 1.0


def _noise(rate_hz, n, metallic=False):
    """The chip's noise: a 15-bit shift register clocked `rate_hz` times a
    second; the metallic mode feeds back from a nearer bit and repeats after
    a few dozen steps, which rings like a tone."""
    ticks = np.floor(np.cumsum(np.broadcast_to(rate_hz, (n,)) / RATE)).astype(int)
    tap = 6 if metallic else 1
    register, bits = 1, np.empty(ticks[-1] + 1)
    for i in range(len(bits)):
        bits[i] = register & 1
        feedback = (register ^ (register >> tap)) & 1
        register = (register >> 1) | (feedback << 14)
    return 1.0 - 2.0 * bits[ticks]


def _noise_voice(n, rate, volume, metallic=False):
    t = _frame_starts(n)
    return _noise(rate(t), n, metallic) * _steps(volume, t)


def _fall(seconds):
    """The chip's own envelope: full volume falling one step at a time to
    silence after `seconds`."""
    return lambda t: 1.0 - t / seconds


def _seconds(seconds):
    return int(RATE * seconds)


def _phrase(times, values, t):
    """The value of a phrase of (start time, value) at times `t`."""
    return np.asarray(values)[np.searchsorted(times, t, side="right") - 1]


def hit():
    n = _seconds(0.09)
    # One frame of E6, then A6: the step up makes it a tap, not a beep.
    tone = _voice(n, _square(0.25), lambda t: np.where(t < FRAME, midi_hz(88), midi_hz(93)),
                  _fall(0.09))
    return fade_edges(tone, fade_in=0.001, fade_out=0.005)


def game_over():
    phrase = [(76, 0.16), (74, 0.16), (72, 0.16), (69, 0.75)]  # E5 D5 C5 A4
    parts = []
    for i, (note, length) in enumerate(phrase):
        n = _seconds(length)
        last = i == len(phrase) - 1
        if last:
            # The final note sags a fourth in steps, wobbling as it dies.
            def pitch(t, note=note):
                return midi_hz(note) * 2.0 ** ((-5.0 * np.clip((t - 0.15) / 0.5, 0, 1)
                                                + 0.3 * np.sin(2 * np.pi * 6 * t)) / 12.0)

            def volume(t):
                return np.exp(-t / 0.3)
        else:
            def pitch(t, note=note):
                return midi_hz(note)

            def volume(t):
                return 1.0 - 0.4 * t / 0.16
        lead = _voice(n, _square(0.5), pitch, volume)
        bass = _voice(n, _triangle, lambda t, p=pitch: p(t) / 2, volume)
        parts.append(fade_edges(0.6 * lead + 0.45 * bass, fade_in=0.004, fade_out=0.01))
    return np.concatenate(parts)


def paddle():
    n = _seconds(0.13)
    # A triangle "boop" bending up in steps, a frame of thin pulse for its
    # edge.
    def bend(t):
        return 300.0 * 2.0 ** (3.0 / 12.0 * np.clip(t / 0.04, 0.0, 1.0))

    boop = _voice(n, _triangle, bend, _fall(0.13))
    edge = _voice(n, _square(0.125), lambda t: 2.0 * bend(t), lambda t: 0.5 * (t < FRAME))
    return fade_edges(boop + 0.6 * edge, fade_in=0.002, fade_out=0.01)


def wall():
    n = _seconds(0.05)
    # A dry click: one frame of a thin pulse knock over metallic noise, the
    # noise's two darker echoes after it.
    hiss = _noise_voice(n, lambda t: 12000.0 * 0.5 ** (t / FRAME),
                        lambda t: _phrase([0.0, FRAME, 2 * FRAME], [1.0, 0.2, 0.07], t),
                        metallic=True)
    knock = _voice(n, _square(0.125), lambda t: 520.0, lambda t: 1.0 * (t < FRAME))
    return fade_edges(0.5 * hiss + knock, fade_in=0.0005, fade_out=0.005)


def damage():
    n = _seconds(0.17)
    # C6 for three frames, then G6: two thin tinks.
    second = 3 * FRAME

    def volume(t):
        return np.where(t < second, 1.0 - t / 0.08, 0.9 * (1.0 - (t - second) / 0.12))

    tone = _voice(n, _square(0.125), lambda t: np.where(t < second, midi_hz(84), midi_hz(91)),
                  volume)
    return fade_edges(tone, fade_in=0.001, fade_out=0.01)


def brick_break():
    n = _seconds(0.22)
    # Noise that darkens frame by frame, rattling between two volumes, over
    # a square thud that falls in steps.
    def rattle(t):
        return (1.0 - t / 0.22) * np.where(np.round(t / FRAME) % 2, 0.65, 1.0)

    crumble = _noise_voice(n, lambda t: 16000.0 * 2.0 ** (-t / 0.05), rattle)
    thud = _voice(n, _square(0.5),
                  lambda t: 520.0 * 2.0 ** (-14.0 / 12.0 * np.clip(t / 0.12, 0.0, 1.0)),
                  _fall(0.15))
    return fade_edges(crumble + 0.7 * thud, fade_in=0.001, fade_out=0.01)


def steel():
    n = _seconds(0.28)
    # A pulse ping whose width narrows as it rings, an octave higher for its
    # first frames, over a quick inharmonic overtone on a second channel.
    duty = _phrase([0.0, 4 * FRAME, 8 * FRAME], [0.5, 0.25, 0.125], _frame_starts(n))
    ping = _voice(n, _square(duty), lambda t: np.where(t < 2 * FRAME, 2360.0, 1180.0),
                  _fall(0.28))
    overtone = _voice(n, _square(0.125), lambda t: 1180.0 * 2.76, _fall(0.1))
    return fade_edges(ping + 0.4 * overtone, fade_in=0.0005, fade_out=0.01)


def powerup():
    n = _seconds(0.42)
    # C5 E5 G5 C6, each a few frames, the top note left to ring.
    starts = [0.0, 0.055, 0.11, 0.165]
    phrase = [midi_hz(note) for note in (72, 76, 79, 84)]

    def volume(t):
        since = t - _phrase(starts, starts, t)
        return np.where(t < starts[-1], 1.0 - since / 0.18, 1.0 - since / 0.25)

    tone = _voice(n, _square(0.25), lambda t: _phrase(starts, phrase, t), volume)
    return fade_edges(tone, fade_in=0.001, fade_out=0.01)


def shot():
    n = _seconds(0.14)
    # The chip's "pew": a square that falls in steps.
    tone = _voice(n, _square(0.5), lambda t: 1700.0 * np.exp(-t / 0.05) + 300.0, _fall(0.14))
    return fade_edges(tone, fade_in=0.001, fade_out=0.01)


def lost():
    n = _seconds(0.7)
    # A falling glide, a step a frame, wobbling as it goes, over the
    # triangle an octave below.
    def pitch(t):
        return 880.0 * 2.0 ** (-30.0 / 12.0 * (t / 0.7) + 0.3 / 12.0 * np.sin(2 * np.pi * 7 * t))

    def volume(t):
        return np.exp(-2.2 * t)

    lead = _voice(n, _square(0.25), pitch, volume)
    bass = _voice(n, _triangle, lambda t: pitch(t) / 2, volume)
    return fade_edges(lead + bass, fade_in=0.002, fade_out=0.05)


def cleared():
    # A little fanfare: three quick notes up over the triangle, then the
    # major chord as the chip plays chords, its notes in turn a frame each.
    phrase = [(67, 0.1), (72, 0.1), (76, 0.1)]  # G4 C5 E5
    parts = []
    for note, length in phrase:
        n = _seconds(length)
        lead = _voice(n, _square(0.5), lambda t, note=note: midi_hz(note), _fall(0.25))
        bass = _voice(n, _triangle, lambda t, note=note: midi_hz(note - 12), _fall(0.25))
        parts.append(fade_edges(0.5 * lead + 0.4 * bass, fade_in=0.002, fade_out=0.01))
    n = _seconds(0.8)
    chord = [midi_hz(note) for note in (72, 76, 79, 84)]  # C major, C5 to C6

    def volume(t):
        return np.exp(-t / 0.45)

    arpeggio = _voice(n, _square(0.25),
                      lambda t: np.asarray(chord)[np.round(t / FRAME).astype(int) % len(chord)],
                      volume)
    bass = _voice(n, _triangle, lambda t: midi_hz(48), volume)
    parts.append(fade_edges(0.5 * arpeggio + 0.4 * bass, fade_in=0.003, fade_out=0.15))
    return np.concatenate(parts)


SOUNDS = {
    "hit.wav": hit,
    "gameover.wav": game_over,
    "paddle.wav": paddle,
    "wall.wav": wall,
    "damage.wav": damage,
    "break.wav": brick_break,
    "steel.wav": steel,
    "powerup.wav": powerup,
    "shot.wav": shot,
    "lost.wav": lost,
    "cleared.wav": cleared,
}
