"""Turns a composed Song into a tracker module (XM).

A row is a sixteenth note at the song's tempo (6 ticks a row, so the
module's BPM is the song's). Each part plays on the channel the track gives
it; a channel plays one note at a time, and a part listed after another on
the same channel only fills that channel's rests (an echo between the notes
of its lead, say). Chords struck as one become one sample per chord shape.

Each note gets its volume in the volume column; swung notes a note delay; a
pan other than its sample's a panning effect. A note that ends before the
channel's next note gets a key-off that starts the release at once: one
that comes before the envelope reached its sustain point also jumps the
envelope there (libmikmod turns such a jump after the sustain point into a
loud spike, so a later key-off has none).
The last row slides the global volume to silence, so whatever still rings
when the module ends has died away and the game's restart cannot click.
"""
import math
from dataclasses import dataclass

from . import xm
from .instruments import Drum
from ..synth import RATE
from .samples import drum_sample, voice_sample

SPEED = 6
ROWS_PER_PATTERN = 64
_LAST_ROW_FADE = 0x0F


@dataclass
class Placed:
    event: object
    row: int
    delay: int           # ticks
    end: int = None      # key-off row, or None


def build(song, name, channels, level=1.0):
    """The module of `song`; `channels` lists, per channel, the parts it
    plays (a later part only in the rests of the earlier ones). `level`
    scales every note's volume."""
    rows = song.steps
    events = song.all_events()
    where = {part: (index, rank) for index, parts in enumerate(channels)
             for rank, part in enumerate(parts)}
    unknown = {e.part for e in events} - set(where)
    if unknown:
        raise ValueError(f"{name}: no channel for {sorted(unknown)}")
    placed = [_place(song, [e for e in events if where[e.part][0] == index],
                     lambda e: where[e.part][1])
              for index in range(len(channels))]
    instruments, keys = _instruments(song, placed)
    loudest = max(e.gain * keys[_key(e)][1] for notes in placed for p in notes for e in [p.event])
    grid = [[xm.Cell() for _ in channels] for _ in range(rows)]
    for channel, notes in enumerate(placed):
        for p in notes:
            _write_note(grid, channel, p, keys, level / loudest)
    _fade_last_row(grid)
    patterns, order = [], []
    for first in range(0, rows, ROWS_PER_PATTERN):
        chunk = grid[first:first + ROWS_PER_PATTERN]
        if chunk not in patterns:
            patterns.append(chunk)
        order.append(patterns.index(chunk))
    module = xm.Module(name, len(channels) + len(channels) % 2, SPEED, song.bpm, patterns, order,
                       instruments)
    if module.channels != len(channels):
        for pattern in patterns:
            for row in pattern:
                row.append(xm.Cell())
    return module


def _place(song, events, rank):
    """The notes a channel plays, in time: the first-ranked parts' notes all
    (chords of one part struck together are merged), the later parts' where
    the channel is silent."""
    placed = []
    for level in sorted({rank(e) for e in events}):
        for event in sorted((e for e in events if rank(e) == level), key=lambda e: e.step):
            row = event.step
            delay = 0
            if song.swing and row % 4 == 2:
                delay = int(round(song.swing * 2 * SPEED))
            if level == 0:
                same = [p for p in placed if p.row == row]
                if same:
                    _merge(same[0], event)
                    continue
            elif not _silent(placed, row):
                continue
            end = None
            if not isinstance(event.sound, Drum):
                end = max(row + 1, int(round(row + delay / SPEED + event.held)))
            placed.append(Placed(event, row, delay, end))
        placed.sort(key=lambda p: p.row)
    # A note that the next one cuts short needs no key-off.
    for p, following in zip(placed, placed[1:]):
        if p.end is not None and p.end >= following.row:
            p.end = None
    if placed and placed[-1].end is not None and placed[-1].end >= song.steps:
        placed[-1].end = None
    return placed


def _merge(placed, event):
    """A second note struck at the same time on the same part's channel."""
    first = placed.event
    if first.sound is event.sound and not isinstance(event.sound, Drum):
        pitches = tuple(sorted(set(first.pitches + event.pitches)))
        placed.event = type(first)(first.part, first.sound, first.step, first.held, pitches,
                                   first.gain, first.pan)
    elif event.gain > first.gain:
        placed.event = event


def _silent(placed, row):
    """True when no placed note sounds at `row`: the last one before it has
    been keyed off by then, or was a drum hit on an earlier row. `placed` is
    in time order only within a rank (a rank's notes are appended after the
    earlier ranks'), so the last is the latest, not the last appended."""
    before = [p for p in placed if p.row <= row]
    if not before:
        return True
    last = max(before, key=lambda p: p.row)
    if last.row == row:
        return False
    return isinstance(last.event.sound, Drum) or (last.end is not None and last.end <= row)


def _key(event):
    if isinstance(event.sound, Drum):
        return (event.sound, ())
    low = event.pitches[0]
    return (event.sound, tuple(p - low for p in event.pitches))


def _instruments(song, placed):
    """One instrument per voice and chord shape, and per drum, in order of
    first use; returns them and, per key, (instrument number, tone peak per
    note, sample panning byte, sustain tick)."""
    uses = {}
    for notes in placed:
        for p in sorted(notes, key=lambda p: p.row):
            uses.setdefault(_key(p.event), []).append(p.event)
    instruments, keys = [], {}
    ticks = song.bpm * 2.0 / 5.0
    for number, (key, used) in enumerate(uses.items(), start=1):
        sound, shape = key
        pan = _pan_byte(used[0].pan)
        label = sound.name + ("" if len(shape) < 2 else " " + "-".join(map(str, shape)))
        if isinstance(sound, Drum):
            sample, peak = drum_sample(sound, label)
            sample.panning = pan
            instrument = xm.Instrument(label, [sample], [0] * 96)
            sustain_tick = 0
            if sound.loop:
                instrument.envelope = _decay_points(sound.loop[1], ticks)
        else:
            instrument, peak, sustain_tick = _voice_instrument(sound, shape, label, used, ticks)
            for sample in instrument.samples:
                sample.panning = pan
        instruments.append(instrument)
        keys[key] = (number, peak, pan, sustain_tick)
    return instruments, keys


def _voice_instrument(voice, shape, label, used, ticks):
    lows = sorted({e.pitches[0] for e in used})
    # One sample an octave: the highest note of each sets its brightness.
    ranges = [[lows[0], lows[0]]]
    for pitch in lows[1:]:
        if pitch - ranges[-1][0] >= 12:
            ranges.append([pitch, pitch])
        ranges[-1][1] = pitch
    samples, peaks, keymap = [], [], [0] * 96
    for index, (low, high) in enumerate(ranges):
        sample, peak = voice_sample(voice, shape, low, high, f"{label} {low}-{high}")
        samples.append(sample)
        peaks.append(peak)
    for note in range(96):
        midi = note + 12
        keymap[note] = min(range(len(ranges)),
                           key=lambda i: 0 if ranges[i][0] <= midi <= ranges[i][1]
                           else min(abs(midi - ranges[i][0]), abs(midi - ranges[i][1])))
    # The loudest sample plays at full volume, the others in proportion.
    top = max(peaks)
    for sample, peak in zip(samples, peaks):
        sample.volume = max(1, int(round(64 * peak / top)))
    envelope, sustain = _adsr_points(voice, ticks)
    instrument = xm.Instrument(label, samples, keymap, envelope, sustain,
                               _vibrato(voice, ticks), fadeout=0)
    return instrument, top, envelope[sustain][0]


def _adsr_points(voice, ticks):
    """The voice's attack, decay and sustain as envelope points, with the
    release after the sustain point."""
    attack = voice.attack * ticks
    points = [(0, 0), (max(1, int(round(attack))), 64)] if attack >= 0.5 else [(0, 64)]
    start = points[-1][0]
    for multiple in (0.5, 1.0, 2.0, 3.5):
        tick = int(round(start + voice.decay * ticks * multiple))
        value = voice.sustain + (1 - voice.sustain) * math.exp(-multiple)
        if tick > points[-1][0]:
            points.append((tick, int(round(64 * value))))
    points[-1] = (points[-1][0], int(round(64 * voice.sustain)))
    sustain = len(points) - 1
    points.append((points[-1][0] + max(1, int(round(voice.release * ticks))), 0))
    return points, sustain


def _decay_points(seconds, ticks):
    """An exponential fall to -60 dB over `seconds`."""
    points = []
    for share in (0.0, 0.1, 0.25, 0.45, 0.7, 1.0):
        points.append((int(round(share * seconds * ticks)), int(round(64 * 10 ** (-3 * share)))))
    points[-1] = (points[-1][0], 0)
    return points


def _vibrato(voice, ticks):
    """Auto-vibrato (sine, sweep, depth, rate): the rate advances 1/256 of a
    cycle a tick, the depth counts sixteenths of a semitone, and the sweep
    brings it in over the voice's delay."""
    if not voice.vibrato:
        return (0, 0, 0, 0)
    depth, rate_hz, delay = voice.vibrato
    return (0, min(255, int(round((delay + 0.15) * ticks))), min(15, int(round(depth * 16))),
            min(63, int(round(rate_hz * 256 / ticks))))


def _pan_byte(pan):
    return max(0, min(255, int(round((pan + 1.0) / 2.0 * 255))))


def _write_note(grid, channel, p, keys, scale):
    event = p.event
    number, peak, sample_pan, sustain_tick = keys[_key(event)]
    volume = max(1, min(64, int(round(64 * event.gain * peak * scale))))
    note = 49 if isinstance(event.sound, Drum) else event.pitches[0] - 11
    cell = xm.Cell(note, number, xm.VOLUME_BASE + volume)
    if p.delay:
        cell.effect, cell.parameter = xm.EXTENDED, 0xD0 | min(15, p.delay)
    elif _pan_byte(event.pan) != sample_pan:
        cell.effect, cell.parameter = xm.SET_PANNING, _pan_byte(event.pan)
    grid[p.row][channel] = cell
    if p.end is not None:
        off = xm.Cell(xm.KEY_OFF)
        if (p.end - p.row) * SPEED - p.delay < sustain_tick:
            off.effect, off.parameter = xm.SET_ENVELOPE_POSITION, sustain_tick
        grid[p.end][channel] = off


def _fade_last_row(grid):
    last = grid[-1]
    for cell in last:
        if not cell.effect:
            cell.effect, cell.parameter = xm.GLOBAL_VOLUME_SLIDE, _LAST_ROW_FADE
            return
    raise ValueError("no free effect on the last row for the fade")


def busy_voices(song, module):
    """Voices sounding at once, on average over the module: the mixer's work
    grows with them, as it mixes every sounding voice at every output
    sample. A note sounds from its start to the end of its release or of its
    sample, or until the channel's next note."""
    seconds_per_row = 15.0 / song.bpm
    ticks = song.bpm * 2.0 / 5.0
    rows = list(module.rows())
    total = 0.0
    for channel in range(module.channels):
        cells = [(r, row[channel]) for r, row in enumerate(rows) if row[channel].note]
        notes = [(r, c) for r, c in cells if c.note != xm.KEY_OFF]
        offs = [r for r, c in cells if c.note == xm.KEY_OFF]
        for (r, cell), (following, _) in zip(notes, notes[1:] + [(len(rows), None)]):
            instrument = module.instruments[cell.instrument - 1]
            sample = instrument.samples[0]
            off = next((k for k in offs if r < k < following), None)
            if sample.loop_length == 0:
                ring = len(sample.data) / RATE
            elif instrument.sustain < 0:
                ring = instrument.envelope[-1][0] / ticks
            elif off is not None:
                release = instrument.envelope[-1][0] - instrument.envelope[instrument.sustain][0]
                ring = (off - r) * seconds_per_row + release / ticks
            else:
                ring = math.inf
            total += min(ring, (following - r) * seconds_per_row)
    return total / (len(rows) * seconds_per_row)
