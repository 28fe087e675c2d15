"""A track being composed: a loop of whole bars into which notes, chords and
drum hits are written as events, each on a named part (the lead, the bass, a
drum ...). The module builder turns the events into a tracker module.

Steps are sixteenth notes from the start. Swing delays every off-beat eighth
(steps 2, 6, 10 and 14 of a bar); echoes repeat a part's notes quieter and
later, on a part of their own ("lead echo").
"""
from dataclasses import dataclass


@dataclass
class Event:
    part: str
    sound: object        # an instruments.Voice or instruments.Drum
    step: int
    held: float          # sixteenths the note sounds before its release; 0 for a drum
    pitches: tuple       # MIDI notes struck together; () for a drum
    gain: float
    pan: float


class Song:
    def __init__(self, bpm, chords, swing=0.0):
        """`chords` holds one chord per bar and so sets the song's length."""
        self.bpm = bpm
        self.chords = chords
        self.steps = len(chords) * 16
        # 0 plays straight, 0.33 delays every off-beat eighth by a third of
        # an eighth, a triplet shuffle.
        self.swing = swing
        self.events = []
        self.echoes = {}

    def seconds(self):
        return self.steps / 4 * 60.0 / self.bpm

    def echo(self, part, delay_steps, feedback, repeats=4):
        """A tempo-synced ping-pong echo of one part."""
        self.echoes[part] = (delay_steps, feedback, repeats)

    def hit(self, part, drum, step, gain=1.0, pan=0.0):
        self.events.append(Event(part, drum, step % self.steps, 0.0, (), gain, pan))

    def note(self, part, voice, step, steps, pitch, gain=1.0, pan=0.0, legato=0.9):
        """Plays `voice` at `pitch` from `step` for `steps` sixteenths."""
        self.chord(part, voice, step, steps, (pitch,), gain, pan, legato)

    def chord(self, part, voice, step, steps, pitches, gain=1.0, pan=0.0, legato=0.9):
        self.events.append(Event(part, voice, step % self.steps, steps * legato, tuple(pitches),
                                 gain, pan))

    def all_events(self):
        """The events with the echoes written out: repeat k of a note comes
        k delays later, `feedback` to the k-th power as loud, on the other
        side for odd k."""
        out = list(self.events)
        for event in self.events:
            if event.part not in self.echoes:
                continue
            delay, feedback, repeats = self.echoes[event.part]
            for k in range(1, repeats + 1):
                out.append(Event(event.part + " echo", event.sound,
                                 (event.step + k * delay) % self.steps, event.held,
                                 event.pitches, event.gain * feedback ** k,
                                 -event.pan if k % 2 else event.pan))
        return out
