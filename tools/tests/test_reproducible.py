"""The shipped effects, backgrounds and icons are exactly what the media tool
draws today, so a change to a style cannot ship without its pictures being
made again (`make assets`)."""
import os
import unittest

import numpy as np

from media import SKINS, read  # first: puts the media tool on the path
from assetgen import icons, paths, skins


class ReproducibleTest(unittest.TestCase):
    def test_effect_sheets_match_the_tool(self):
        for skin, (folder, style) in SKINS.items():
            for name, sheet in skins.effect_sheets(style).items():
                with self.subTest(skin=skin, sheet=name):
                    shipped = read(os.path.join(folder, name), "RGBA")
                    alpha = np.where(np.any(sheet != 0, axis=2), 255, 0)
                    np.testing.assert_array_equal(shipped[..., :3], sheet)
                    np.testing.assert_array_equal(shipped[..., 3], alpha)

    def test_backgrounds_match_the_tool(self):
        for skin, (folder, style) in SKINS.items():
            for name, draw in (("background.png", style.background),
                               ("menu.png", style.menu_background)):
                with self.subTest(skin=skin, picture=name):
                    np.testing.assert_array_equal(read(os.path.join(folder, name)), draw())

    def test_icons_match_the_tool(self):
        for size in icons.SIZES:
            with self.subTest(size=size):
                shipped = read(os.path.join(paths.DIST_ICONS, f"tarvolin-{size}.png"), "RGBA")
                np.testing.assert_array_equal(shipped, np.asarray(icons.picture(size)))
        np.testing.assert_array_equal(read(os.path.join(paths.IMAGES, "icon.png"), "RGBA"),
                                      np.asarray(icons.window_icon()))


if __name__ == "__main__":
    unittest.main()
