"""A track being composed: a loop of whole bars that notes and drum hits are
mixed into.

The buffer is circular: a note that rings past the last bar continues at the
start, and echoes wrap the same way. The track is therefore seamless as a
loop, and a short fade at both ends makes its first and last samples zero,
so the restart after the game's "music finished" hook cannot click.
"""
import numpy as np

from ..synth import RATE, fade_edges


class Song:
    def __init__(self, bpm, chords, swing=0.0):
        """`chords` holds one chord per bar and so sets the song's length."""
        self.bpm = bpm
        self.chords = chords
        bars = len(chords)
        # Eighth-note swing: 0 plays straight, 0.33 delays every off-beat
        # eighth by a third of an eighth, a triplet shuffle.
        self.swing = swing
        self.beat_seconds = 60.0 / bpm
        self.length = int(round(bars * 4 * self.beat_seconds * RATE))
        self.buses = {}
        self.echoes = {}

    def time_of(self, step):
        """Seconds at a sixteenth-note step from the start (swing applied)."""
        beat = step / 4.0
        if self.swing and step % 4 == 2:
            beat += self.swing * 0.5
        return beat * self.beat_seconds

    def duration(self, steps):
        return steps / 4.0 * self.beat_seconds

    def echo(self, bus, delay_steps, feedback, repeats=4):
        """A tempo-synced echo on one bus, applied when the song is mixed."""
        self.echoes[bus] = (delay_steps, feedback, repeats)

    def place(self, bus, samples, step, gain=1.0, pan=0.0):
        """Mixes a mono sound in at a step, wrapping past the end."""
        buffer = self.buses.setdefault(bus, np.zeros((self.length, 2)))
        start = int(round(self.time_of(step) * RATE)) % self.length
        angle = (pan + 1.0) * np.pi / 4.0
        left, right = np.cos(angle) * gain, np.sin(angle) * gain
        stereo = np.stack([samples * left, samples * right], axis=1)
        done = 0
        while done < len(stereo):
            take = min(len(stereo) - done, self.length - start)
            buffer[start:start + take] += stereo[done:done + take]
            done += take
            start = 0

    def note(self, bus, voice, step, steps, pitch, gain=1.0, pan=0.0, legato=0.9):
        """Plays `voice` at `pitch` from `step` for `steps` sixteenths."""
        held = self.duration(steps) * legato
        self.place(bus, voice(pitch, held), step, gain, pan)

    def mix(self, peak=0.85):
        """Sums the buses (with their echoes), scales the loudest sample to
        `peak` and fades the two ends to zero."""
        out = np.zeros((self.length, 2))
        for bus, buffer in self.buses.items():
            if bus in self.echoes:
                delay_steps, feedback, repeats = self.echoes[bus]
                delay = int(round(self.duration(delay_steps) * RATE))
                wet = np.zeros_like(buffer)
                for k in range(1, repeats + 1):
                    # Ping-pong: odd repeats swap the channels.
                    shifted = np.roll(buffer, k * delay, axis=0)
                    wet += feedback ** k * (shifted[:, ::-1] if k % 2 else shifted)
                buffer = buffer + wet
            out += buffer
        out *= peak / max(1e-9, np.max(np.abs(out)))
        return fade_edges(out, fade_in=0.004, fade_out=0.012)
