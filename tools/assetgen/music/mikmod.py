"""Plays a module file through libmikmod, the library SDL_mixer hands
tracker modules to, set up as SDL_mixer sets it up for the game's mixer
(22,050 Hz, 16-bit stereo, its high-quality interpolating mixer with
surround, master volume 96) at a music volume (its highest unless asked
otherwise; SDL_mixer hands its music volume to libmikmod as the player's
volume), and returns what it mixed: the sound the game plays, sample for
sample. The console's build plays with libmikmod's standard mixer instead
(the same set-up without the high-quality one); asked for, that is what
is mixed.

The module plays once to its end, as it does in the game before the game
starts it again. Uses ctypes on Debian's libmikmod3 (a dependency of
libsdl-mixer1.2).
"""
import ctypes
import os
import tempfile

import numpy as np

from ..synth import RATE

_HQMIXER = 0x0010
# md_mode as SDL_mixer leaves it: 16 bits, stereo, software music mixing,
# the high-quality mixer, surround and interpolation.
_MODE = 0x0001 | 0x0002 | 0x0008 | _HQMIXER | 0x0100 | 0x0200
_BLOCK = 4096  # bytes mixed per call
_library = None
_mode = None

# The two mixers: the desktop's (SDL_mixer's choice) and the console's.
HIGH_QUALITY = "high quality"
STANDARD = "standard"
MIXERS = (HIGH_QUALITY, STANDARD)


def _mikmod(mixer):
    """libmikmod, its mixer started with that mixer's mode; libmikmod takes
    a new mode only when its mixer starts again."""
    global _library, _mode
    if mixer not in MIXERS:
        raise ValueError(f"no such mixer: {mixer}")
    mode = _MODE if mixer == HIGH_QUALITY else _MODE & ~_HQMIXER
    if _library is None:
        lib = ctypes.CDLL("libmikmod.so.3")
        lib.MikMod_RegisterDriver(ctypes.byref(ctypes.c_int.in_dll(lib, "drv_nos")))
        lib.MikMod_RegisterAllLoaders()
        ctypes.c_uint16.in_dll(lib, "md_mixfreq").value = RATE
        ctypes.c_ubyte.in_dll(lib, "md_volume").value = 96
        ctypes.c_ubyte.in_dll(lib, "md_musicvolume").value = 128
        ctypes.c_ubyte.in_dll(lib, "md_pansep").value = 128
        ctypes.c_ubyte.in_dll(lib, "md_reverb").value = 0
        ctypes.c_uint16.in_dll(lib, "md_mode").value = mode
        if lib.MikMod_Init(b""):
            raise RuntimeError("libmikmod: no output driver")
        lib.Player_Load.restype = ctypes.c_void_p
        lib.Player_Load.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.c_int]
        lib.Player_Start.argtypes = [ctypes.c_void_p]
        lib.Player_Free.argtypes = [ctypes.c_void_p]
        lib.VC_WriteBytes.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.VC_WriteBytes.restype = ctypes.c_ulong
        lib.MikMod_Reset.argtypes = [ctypes.c_char_p]
        _library, _mode = lib, mode
    elif mode != _mode:
        # As the console's build does: the mode, then a restart of the mixer.
        ctypes.c_uint16.in_dll(_library, "md_mode").value = mode
        if _library.MikMod_Reset(b""):
            raise RuntimeError("libmikmod: the mixer did not start again")
        _mode = mode
    return _library


HIGHEST_VOLUME = 128


def render_file(path, limit_seconds=600, volume=HIGHEST_VOLUME, mixer=HIGH_QUALITY):
    """The module at `path` played once at music `volume` (0..128) by that
    mixer (one of MIXERS): int16 samples, n x 2. Raises ValueError when
    libmikmod cannot load it."""
    lib = _mikmod(mixer)
    module = lib.Player_Load(os.fsencode(path), 64, 0)
    if not module:
        raise ValueError(f"{path}: libmikmod cannot load it")
    blocks = []
    buffer = ctypes.create_string_buffer(_BLOCK)
    try:
        lib.Player_Start(ctypes.c_void_p(module))
        # As SDL_mixer does: the start resets the player's volume.
        lib.Player_SetVolume(volume)
        limit = limit_seconds * RATE * 4
        while lib.Player_Active() and len(blocks) * _BLOCK < limit:
            written = lib.VC_WriteBytes(buffer, _BLOCK)
            blocks.append(buffer.raw[:written])
        lib.Player_Stop()
    finally:
        lib.Player_Free(ctypes.c_void_p(module))
    return np.frombuffer(b"".join(blocks), dtype="<i2").reshape(-1, 2)


def render(data, volume=HIGHEST_VOLUME, mixer=HIGH_QUALITY):
    """The same for the bytes of a module."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "track.xm")
        with open(path, "wb") as f:
            f.write(data)
        return render_file(path, volume=volume, mixer=mixer)
