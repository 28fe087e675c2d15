"""Hand-drawn pixel letters for the power-up pills.

A TrueType face at 7 pixels turns to mush; these bold 5 x 7 letters stay
sharp on the 16-bit screen.
"""
import numpy as np

_LETTERS = {
    "S": [
        ".####",
        "##...",
        "##...",
        ".###.",
        "...##",
        "...##",
        "####.",
    ],
    "E": [
        "#####",
        "##...",
        "##...",
        "####.",
        "##...",
        "##...",
        "#####",
    ],
    "L": [
        "##...",
        "##...",
        "##...",
        "##...",
        "##...",
        "##...",
        "#####",
    ],
    "F": [
        "#####",
        "##...",
        "##...",
        "####.",
        "##...",
        "##...",
        "##...",
    ],
    "I": [
        "####",
        ".##.",
        ".##.",
        ".##.",
        ".##.",
        ".##.",
        "####",
    ],
    "W": [
        "##...##",
        "##...##",
        "##...##",
        "##.#.##",
        "##.#.##",
        "#######",
        ".##.##.",
    ],
}


def letter(ch):
    """The letter as a boolean mask, 7 rows high."""
    return np.array([[c == "#" for c in row] for row in _LETTERS[ch]], dtype=bool)
