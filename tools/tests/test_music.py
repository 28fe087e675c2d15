"""The shipped tracks are the modules the tool makes today, they parse back
as composed, and played through libmikmod as the game's SDL_mixer plays them
they are heard, every instrument in them too, do not clip and end in
silence, so the game's restart of a track cannot click."""
import copy
import os
import unittest

import numpy as np

import media  # noqa: F401  first: puts the media tool on the path
from assetgen import paths
from assetgen.music import TRACKS, instruments, mikmod, module_of, tracker, xm
from assetgen.music.song import Song
from assetgen.music.theory import progression

JUMPS = {0x0B, 0x0D}  # position jump, pattern break
GLOBAL_VOLUME_SLIDE_DOWN = (xm.GLOBAL_VOLUME_SLIDE, 0x0F)
# The game's music volume until a player changes it.
GAME_MUSIC_VOLUME = 70
# The quietest parts of a track (a hi-hat, a shaker) reach about 30 dB under
# its average level at their loudest; one that stays further under it than
# this is lost in the mix.
HEARD_UNDER_TRACK_DB = 36


def alone(module, number):
    """The module with only instrument `number`'s notes and key-offs; a
    key-off belongs to the note before it on its channel."""
    rows = [[copy.copy(cell) for cell in row] for row in module.rows()]
    for channel in range(module.channels):
        playing = None
        for row in rows:
            cell = row[channel]
            if cell.instrument:
                playing = cell.instrument
            if (cell.instrument or cell.note == xm.KEY_OFF) and playing != number:
                fade = (cell.effect, cell.parameter) == GLOBAL_VOLUME_SLIDE_DOWN
                row[channel] = xm.Cell(0, 0, 0, *GLOBAL_VOLUME_SLIDE_DOWN) if fade else xm.Cell()
    patterns = [rows[first:first + 64] for first in range(0, len(rows), 64)]
    return xm.Module(module.name, module.channels, module.speed, module.tempo, patterns,
                     list(range(len(patterns))), module.instruments)


def decibels(sound):
    return 20 * np.log10(max(np.sqrt(np.mean((sound.astype(np.float64) / 32768.0) ** 2)), 1e-12))


def loudest_moment(sound, window=512):
    """The level (dB of full scale) of the loudest 23 ms of a sound."""
    count = len(sound) // window
    return max((decibels(sound[i * window:(i + 1) * window]) for i in range(count)),
               default=-240.0)


class ShippedTracksTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tracks = []
        for track in TRACKS:
            with open(os.path.join(paths.MUSIC, track.FILE), "rb") as f:
                data = f.read()
            cls.tracks.append((track, data, xm.read(data), mikmod.render(data)))
        # Each track as each mixer plays it: the desktop's high-quality one
        # and the console's standard one.
        cls.sounds = {mikmod.HIGH_QUALITY: [sound for _, _, _, sound in cls.tracks],
                      mikmod.STANDARD: [mikmod.render(data, mixer=mikmod.STANDARD)
                                        for _, data, _, _ in cls.tracks]}

    def test_the_folder_holds_exactly_the_tracks(self):
        self.assertEqual(sorted(t.FILE for t in TRACKS), sorted(os.listdir(paths.MUSIC)))

    def test_each_track_is_what_the_tool_makes(self):
        for track, data, _, _ in self.tracks:
            with self.subTest(track=track.FILE):
                _, module = module_of(track)
                self.assertEqual(xm.write(module), data)

    def test_each_track_plays_its_bars_once_within_the_consoles_limits(self):
        for track, data, module, sound in self.tracks:
            with self.subTest(track=track.FILE):
                song = track.compose()
                self.assertLessEqual(module.channels, 8)
                self.assertLessEqual(len(data), 150 * 1024)
                self.assertEqual((module.tempo, module.speed), (song.bpm, 6))
                self.assertEqual(len(list(module.rows())), len(song.chords) * 16)
                self.assertAlmostEqual(module.seconds(), song.seconds())
                cells = [(c.effect, c.parameter) for row in module.rows() for c in row]
                self.assertFalse({effect for effect, _ in cells} & JUMPS)
                # The mixer plays the rows and stops (within one 4 KB block).
                self.assertAlmostEqual(len(sound) / mikmod.RATE, song.seconds(), delta=0.1)

    def test_each_track_is_heard_without_clipping(self):
        for mixer in mikmod.MIXERS:
            for (track, _, _, _), sound in zip(self.tracks, self.sounds[mixer]):
                with self.subTest(track=track.FILE, mixer=mixer):
                    level = sound.astype(np.float64) / 32768.0
                    self.assertLess(np.max(np.abs(level)), 0.97)
                    for second in range(4, int(len(level) / mikmod.RATE) - 4, 8):
                        window = level[second * mikmod.RATE:(second + 1) * mikmod.RATE]
                        self.assertGreater(np.sqrt(np.mean(window ** 2)), 0.01, f"at {second} s")

    def test_each_instrument_is_heard_at_the_games_music_volume(self):
        # libmikmod plays the quietest notes as silence (volume 1 of 64 at
        # music volume 70), and a note written over another on a shared
        # channel is never played; either loses an instrument from the mix.
        for track, data, module, _ in self.tracks:
            track_level = decibels(mikmod.render(data, GAME_MUSIC_VOLUME))
            for number, instrument in enumerate(module.instruments, start=1):
                with self.subTest(track=track.FILE, instrument=instrument.name):
                    sound = mikmod.render(xm.write(alone(module, number)), GAME_MUSIC_VOLUME)
                    self.assertGreater(loudest_moment(sound), track_level - HEARD_UNDER_TRACK_DB)

    def test_each_track_ends_in_silence_so_its_restart_cannot_click(self):
        for track, _, module, sound in self.tracks:
            with self.subTest(track=track.FILE):
                self.assertIn(GLOBAL_VOLUME_SLIDE_DOWN,
                              [(c.effect, c.parameter) for c in module.patterns[module.order[-1]][-1]])
                tail = np.abs(sound[-int(0.01 * mikmod.RATE):].astype(np.int32))
                self.assertLess(tail.max(), 33)
                # Played again at once, the first samples rise from silence.
                again = np.concatenate([sound[-64:], sound[:64]]).astype(np.int32)
                self.assertLess(np.abs(np.diff(again, axis=0)).max(), 0.05 * 32768)


class KeyOffTest(unittest.TestCase):
    """A note that ends before the channel's next one is keyed off and
    released from there, never louder than its attack: libmikmod turns an
    envelope jump made after the sustain point into a spike of several times
    the note's level."""
    BPM = 120
    START = 2  # the swung step of the first beat
    # Sixteenths held: a key-off before the chip lead's envelope reaches its
    # sustain point (about six sixteenths at this tempo), just past it and
    # long past it; straight and swung.
    CASES = [(2, 0.0), (6, 0.0), (10, 0.0), (2, 0.33), (10, 0.33)]

    def test_a_keyed_off_note_is_never_louder_than_its_attack(self):
        row = int(mikmod.RATE * 15 / self.BPM)
        for held, swing in self.CASES:
            with self.subTest(held=held, swing=swing):
                song = Song(self.BPM, progression("C"), swing=swing)
                song.note("lead", instruments.CHIP_LEAD, self.START, held, 72, legato=1.0)
                module = tracker.build(song, "key-off", [("lead",)])
                self.assertIn(xm.KEY_OFF, [row[0].note for row in module.rows()])
                level = np.abs(mikmod.render(xm.write(module)).astype(np.int32)).max(axis=1)
                attack = level[:(self.START + 2) * row].max()
                self.assertGreater(attack, 1000)
                self.assertLessEqual(level.max(), attack * 1.02)


class SharedChannelTest(unittest.TestCase):
    """Parts that share a channel: the later ones play only where the earlier
    ones are silent, and never take the place of an earlier part's note."""
    # Per case: the channel's parts in rank order, each with its notes
    # (first step, sixteenths held), and the part heard at each row.
    CASES = {
        "rim over hats": (
            [("rim", instruments.RIM, [(4, 0), (12, 0)]),
             ("open hat", instruments.OPEN_HAT, [(14, 0)]),
             ("hat", instruments.HAT, [(step, 0) for step in range(0, 16, 2)])],
            {0: "hat", 2: "hat", 4: "rim", 6: "hat", 8: "hat", 10: "hat", 12: "rim",
             14: "open hat"}),
        "echo in the harmony's rests": (
            [("harmony", instruments.CHIP_ARP, [(0, 2), (8, 4)]),
             ("lead echo", instruments.CHIP_LEAD, [(3, 1), (9, 1), (13, 1)])],
            {0: "harmony", 3: "lead echo", 8: "harmony", 13: "lead echo"}),
    }

    def test_a_later_part_fills_only_the_rests(self):
        for name, (parts, heard) in self.CASES.items():
            with self.subTest(case=name):
                song = Song(120, progression("C"))
                for part, sound, notes in parts:
                    for step, held in notes:
                        if held:
                            song.note(part, sound, step, held, 72, legato=1.0)
                        else:
                            song.hit(part, sound, step)
                module = tracker.build(song, "shared", [tuple(part for part, _, _ in parts)])
                played = {row: module.instruments[cells[0].instrument - 1].name
                          for row, cells in enumerate(module.rows()) if cells[0].instrument}
                sounds = {part: sound.name for part, sound, _ in parts}
                self.assertEqual({row: sounds[part] for row, part in heard.items()}, played)


def tiny_module(sample):
    rows = [[xm.Cell() for _ in range(2)] for _ in range(8)]
    rows[0][0] = xm.Cell(49, 1, xm.VOLUME_BASE + 64)
    rows[4][0] = xm.Cell(xm.KEY_OFF, 0, 0, xm.SET_ENVELOPE_POSITION, 3)
    rows[7][1] = xm.Cell(0, 0, 0, xm.GLOBAL_VOLUME_SLIDE, 0x0F)
    instrument = xm.Instrument("tone", [sample], envelope=[(0, 64), (3, 40), (5, 0)], sustain=1,
                               vibrato=(0, 4, 2, 30))
    return xm.Module("tiny", 2, 6, 125, [rows], [0, 0], [instrument])


class FormatTest(unittest.TestCase):
    SAMPLES = {
        "16-bit loop": xm.Sample((np.sin(np.arange(32) / 32 * 2 * np.pi) * 30000).astype(np.int16),
                                 0, 32, relative_note=-3, finetune=-40, panning=40),
        "8-bit one-shot": xm.Sample(np.array([0, 127, -128, 60, -1], dtype=np.int8), volume=20),
    }

    def test_a_written_module_reads_back_the_same(self):
        for name, sample in self.SAMPLES.items():
            with self.subTest(sample=name):
                data = xm.write(tiny_module(sample))
                self.assertEqual(xm.write(xm.read(data)), data)
                back = xm.read(data).instruments[0].samples[0]
                np.testing.assert_array_equal(back.data, sample.data)
                self.assertEqual((back.loop_length, back.finetune, back.relative_note),
                                 (sample.loop_length, sample.finetune, sample.relative_note))

    def test_libmikmod_plays_what_is_written(self):
        sound = mikmod.render(xm.write(tiny_module(self.SAMPLES["16-bit loop"])))
        self.assertAlmostEqual(len(sound) / mikmod.RATE, 16 * 6 * 2.5 / 125, delta=0.05)
        self.assertGreater(np.abs(sound).max(), 1000)

    def test_a_cut_or_foreign_file_is_refused(self):
        data = xm.write(tiny_module(self.SAMPLES["16-bit loop"]))
        for name, broken in {"empty": b"", "header only": data[:80], "half": data[:len(data) // 2],
                             "all but a byte": data[:-1], "not a module": b"OggS" + data[4:]}.items():
            with self.subTest(file=name):
                with self.assertRaises(xm.FormatError):
                    xm.read(broken)


if __name__ == "__main__":
    unittest.main()
