"""The skins' backgrounds are dark enough that white text, the bricks, the
ball and the paddle stay easy to read on them, and cheap to draw."""
import os
import unittest

import numpy as np
from PIL import Image

from media import SKINS, contrast, luminance, read

WHITE = 1.0
# Screen-reading guidelines ask text for 7:1 at best and 4.5:1 at least, and
# shapes that must be seen for 3:1.
TEXT_TYPICAL, TEXT_WORST, SHAPES = 7.0, 4.5, 3.0

SPRITES = [f"brick{kind:03d}.png" for kind in range(1, 10)] + ["brick501.png", "ball.png",
                                                               "paddle.png"]


class BackgroundsTest(unittest.TestCase):
    def backgrounds(self):
        for skin, (folder, _) in SKINS.items():
            for name in ("background.png", "menu.png"):
                yield skin, name, os.path.join(folder, name)

    def test_plain_screen_sized_pictures_without_alpha(self):
        for skin, name, path in self.backgrounds():
            with self.subTest(skin=skin, picture=name), Image.open(path) as img:
                self.assertEqual((320, 240), img.size)
                self.assertEqual("RGB", img.mode)

    def test_white_text_reads_everywhere(self):
        for skin, name, path in self.backgrounds():
            with self.subTest(skin=skin, picture=name):
                lum = luminance(read(path))
                self.assertGreaterEqual(contrast(WHITE, np.percentile(lum, 99)), TEXT_TYPICAL)
                self.assertGreaterEqual(contrast(WHITE, lum.max()), TEXT_WORST)

    def test_bricks_ball_and_paddle_stand_out_from_the_play_background(self):
        for skin, (folder, _) in SKINS.items():
            background = np.percentile(luminance(read(os.path.join(folder, "background.png"))), 99)
            for sprite in SPRITES:
                with self.subTest(skin=skin, sprite=sprite):
                    pixels = read(os.path.join(folder, sprite)).reshape(-1, 3)
                    # Black is the sprites' transparent colour.
                    shown = luminance(pixels[np.any(pixels != 0, axis=1)])
                    self.assertGreaterEqual(contrast(np.percentile(shown, 75), background), SHAPES)

    def test_the_menu_arrow_stands_out_from_every_menu_background(self):
        arrow = read(os.path.join(SKINS["default"][0], "arrow.png")).reshape(-1, 3)
        shown = np.percentile(luminance(arrow[np.any(arrow != 0, axis=1)]), 75)
        for skin, (folder, _) in SKINS.items():
            with self.subTest(skin=skin):
                menu = np.percentile(luminance(read(os.path.join(folder, "menu.png"))), 99)
                self.assertGreaterEqual(contrast(shown, menu), SHAPES)


if __name__ == "__main__":
    unittest.main()
