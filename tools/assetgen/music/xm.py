"""The Extended Module (XM) file format, as FastTracker 2 defined it (version
0x0104): a writer for the tracks and a reader that parses a file back, so the
tool and its tests can check what was written.

Only what the tracks use is modelled: patterns of note, instrument, volume
and effect cells; instruments with one or more samples mapped over the keys,
a volume envelope, auto-vibrato and fade-out; 8- or 16-bit samples with a
forward loop or none. Sample data is stored as deltas, as the format wants.
"""
import struct
from dataclasses import dataclass, field

import numpy as np

MAGIC = b"Extended Module: "
VERSION = 0x0104
KEY_OFF = 97
# Effect numbers (the effect column's first byte).
SET_PANNING = 0x08
EXTENDED = 0x0E          # parameter 0xDx: delay the note by x ticks
GLOBAL_VOLUME_SLIDE = 0x11
SET_ENVELOPE_POSITION = 0x15
# Volume column: 0x10 + volume 0..64.
VOLUME_BASE = 0x10

_INSTRUMENT_HEADER = 263
_SAMPLE_HEADER = 40


@dataclass
class Cell:
    note: int = 0        # 1..96 (C-0 .. B-7), KEY_OFF, or 0 for none
    instrument: int = 0  # 1-based, 0 for none
    volume: int = 0      # the volume column's byte, 0 for none
    effect: int = 0
    parameter: int = 0

    def empty(self):
        return not (self.note or self.instrument or self.volume or self.effect or self.parameter)


@dataclass
class Sample:
    data: np.ndarray            # int8 or int16 values
    loop_start: int = 0         # in samples
    loop_length: int = 0        # in samples; 0 for no loop
    volume: int = 64
    finetune: int = 0           # -128..127, 1/128 semitone
    panning: int = 128          # 0 left .. 255 right
    relative_note: int = 0      # semitones added to the played note
    name: str = ""

    @property
    def bits(self):
        return 16 if self.data.dtype == np.int16 else 8


@dataclass
class Instrument:
    name: str
    samples: list
    keymap: list = field(default_factory=lambda: [0] * 96)  # sample index per note
    envelope: list = field(default_factory=list)            # (tick, value 0..64) points
    sustain: int = -1                                       # envelope point index, or -1
    vibrato: tuple = (0, 0, 0, 0)                           # type, sweep, depth, rate
    fadeout: int = 0


@dataclass
class Module:
    name: str
    channels: int
    speed: int                   # ticks per row
    tempo: int                   # BPM: a tick lasts 2.5 / tempo seconds
    patterns: list               # each a list of rows, each a list of Cells
    order: list                  # pattern numbers in play order
    instruments: list
    restart: int = 0

    def rows(self):
        """Every row in play order."""
        for number in self.order:
            yield from self.patterns[number]

    def seconds(self):
        """How long the module plays when it runs once to its end."""
        return sum(len(self.patterns[n]) for n in self.order) * self.speed * 2.5 / self.tempo


def _text(name, size):
    return name.encode("ascii")[:size].ljust(size, b"\0")


def _pack_cell(cell):
    values = (cell.note, cell.instrument, cell.volume, cell.effect, cell.parameter)
    mask = sum(1 << i for i, v in enumerate(values) if v)
    if mask == 0x1F:
        return bytes(values)
    return bytes([0x80 | mask] + [v for v in values if v])


def _deltas(data):
    wide = data.dtype == np.int16
    span = 1 << (16 if wide else 8)
    deltas = np.diff(data.astype(np.int64), prepend=0)
    wrapped = (deltas + span // 2) % span - span // 2
    return wrapped.astype("<i2" if wide else "i1").tobytes()


def write(module):
    """The module as the bytes of an XM file."""
    if not 1 <= module.channels <= 32 or len(module.order) > 256:
        raise ValueError(f"{module.name}: {module.channels} channels, {len(module.order)} orders")
    out = bytearray()
    out += MAGIC + _text(module.name, 20) + b"\x1a" + _text("assetgen", 20)
    order = bytes(module.order).ljust(256, b"\0")
    out += struct.pack("<HIHHHHHHHH", VERSION, 276, len(module.order), module.restart,
                       module.channels, len(module.patterns), len(module.instruments), 1,
                       module.speed, module.tempo) + order
    for rows in module.patterns:
        packed = b"".join(_pack_cell(cell) for row in rows for cell in row)
        out += struct.pack("<IBHH", 9, 0, len(rows), len(packed)) + packed
    for instrument in module.instruments:
        out += _write_instrument(instrument)
    return bytes(out)


def _write_instrument(instrument):
    samples = instrument.samples
    if not samples:
        return struct.pack("<I22sBH", 29, _text(instrument.name, 22), 0, 0)
    head = struct.pack("<I22sBH", _INSTRUMENT_HEADER, _text(instrument.name, 22), 0, len(samples))
    points = instrument.envelope
    if len(points) > 12:
        raise ValueError(f"{instrument.name}: {len(points)} envelope points")
    envelope = b"".join(struct.pack("<HH", t, v) for t, v in points).ljust(48, b"\0")
    flags = (1 if points else 0) | (2 if instrument.sustain >= 0 else 0)
    head += struct.pack("<I", _SAMPLE_HEADER) + bytes(instrument.keymap)
    head += envelope + bytes(48)
    head += struct.pack("<BBBBBBBBBB", len(points), 0, max(instrument.sustain, 0), 0, 0, 0, 0, 0,
                        flags, 0)
    head += struct.pack("<BBBBH", *instrument.vibrato, instrument.fadeout)
    head = head.ljust(_INSTRUMENT_HEADER, b"\0")
    headers, data = b"", b""
    for sample in samples:
        width = 2 if sample.bits == 16 else 1
        kind = (1 if sample.loop_length else 0) | (0x10 if width == 2 else 0)
        headers += struct.pack("<IIIBbBBbB22s", len(sample.data) * width, sample.loop_start * width,
                               sample.loop_length * width, sample.volume, sample.finetune, kind,
                               sample.panning, sample.relative_note, 0, _text(sample.name, 22))
        data += _deltas(sample.data)
    return head + headers + data


class FormatError(ValueError):
    pass


def read(data):
    """Parses the bytes of an XM file into a Module; FormatError when they are
    not one, are cut short or hold more than the format allows."""
    def need(at, size):
        if at + size > len(data):
            raise FormatError(f"cut short at byte {at}")

    need(0, 80)
    if data[:17] != MAGIC or data[37] != 0x1A:
        raise FormatError("no XM header")
    (version, header_size, length, restart, channels, pattern_count, instrument_count, _flags,
     speed, tempo) = struct.unpack_from("<HIHHHHHHHH", data, 58)
    if version != VERSION or length > 256 or pattern_count > 256 or instrument_count > 128:
        raise FormatError("unsupported header")
    need(60, header_size)
    order = list(data[80:80 + length])
    name = data[17:37].rstrip(b"\0").decode("ascii", "replace")
    at = 60 + header_size
    patterns = []
    for _ in range(pattern_count):
        need(at, 9)
        size, _packing, rows, packed_size = struct.unpack_from("<IBHH", data, at)
        at += size
        need(at, packed_size)
        patterns.append(_unpack_rows(data[at:at + packed_size], rows, channels))
        at += packed_size
    instruments = []
    for _ in range(instrument_count):
        instrument, at = _read_instrument(data, at, need)
        instruments.append(instrument)
    if any(n >= pattern_count for n in order):
        raise FormatError("order names a missing pattern")
    return Module(name, channels, speed, tempo, patterns, order, instruments, restart)


def _unpack_rows(packed, rows, channels):
    cells, at = [], 0
    while len(cells) < rows * channels:
        if at >= len(packed):
            raise FormatError("pattern cut short")
        first = packed[at]
        if first & 0x80:
            at += 1
            values = []
            for bit in range(5):
                if first & (1 << bit):
                    values.append(packed[at])
                    at += 1
                else:
                    values.append(0)
        else:
            values = list(packed[at:at + 5])
            at += 5
        cells.append(Cell(*values))
    if at != len(packed):
        raise FormatError("pattern has bytes past its rows")
    return [cells[r * channels:(r + 1) * channels] for r in range(rows)]


def _read_instrument(data, at, need):
    need(at, 29)
    size, raw_name, _kind, sample_count = struct.unpack_from("<I22sBH", data, at)
    name = raw_name.rstrip(b"\0").decode("ascii", "replace")
    if sample_count == 0:
        return Instrument(name, []), at + size
    need(at, 243)
    keymap = list(data[at + 33:at + 129])
    points = [struct.unpack_from("<HH", data, at + 129 + 4 * i) for i in range(12)]
    count, sustain = data[at + 225], data[at + 227]
    flags = data[at + 233]
    vibrato = tuple(data[at + 235:at + 239])
    fadeout = struct.unpack_from("<H", data, at + 239)[0]
    at += size
    headers = []
    for _ in range(sample_count):
        need(at, _SAMPLE_HEADER)
        headers.append(struct.unpack_from("<IIIBbBBbB22s", data, at))
        at += _SAMPLE_HEADER
    samples = []
    for (length, loop_start, loop_length, volume, finetune, kind, panning, relative, _,
         raw) in headers:
        width = 2 if kind & 0x10 else 1
        need(at, length)
        deltas = np.frombuffer(data, dtype="<i2" if width == 2 else "i1", count=length // width,
                               offset=at)
        values = np.cumsum(deltas.astype(np.int64))
        bits = 16 if width == 2 else 8
        values = ((values + (1 << bits - 1)) % (1 << bits)) - (1 << bits - 1)
        samples.append(Sample(values.astype(np.int16 if width == 2 else np.int8),
                              loop_start // width, loop_length // width if kind & 3 else 0,
                              volume, finetune, panning, relative,
                              raw.rstrip(b"\0").decode("ascii", "replace")))
        at += length
    instrument = Instrument(name, samples, keymap, points[:count] if flags & 1 else [],
                            sustain if flags & 2 else -1, vibrato, fadeout)
    return instrument, at
