/*
 * Builds the usage text on the first call and keeps it in two function-local statics, so every
 * later call returns the same vector. The strings own the text, and a parallel vector of C
 * pointers points into them. The settings and log paths come from RunFolder::WrittenFile, made
 * absolute. The gamepad lines follow PadControls::Buttons. The level-set line appears only when
 * LevelSets::Root gives a folder.
 */
#include "DesktopUsage.h"

#include "LevelSets.h"
#include "PadControls.h"
#include "RunFolder.h"

#include <algorithm>
#include <filesystem>
#include <string>

namespace DesktopUsage {

const std::vector<const char*>& Lines()
{
    // Owns the characters that the pointers in lines refer to. It must not change once those
    // pointers are taken.
    static std::vector<std::string> text;
    static std::vector<const char*> lines;
    // Cached: the paths reflect the run folder as it was at the first call.
    if (!lines.empty())
        return lines;

    // One error_code serves both calls, so neither throws. A path that cannot be made absolute
    // comes back empty and is printed as such.
    std::error_code error;
    const std::filesystem::path settings =
        std::filesystem::absolute(RunFolder::WrittenFile("tarvolin.cfg"), error);
    const std::filesystem::path log =
        std::filesystem::absolute(RunFolder::WrittenFile("log.txt"), error);

    text = {
        "Usage: tarvolin [options]",
        "",
        "Options:",
        "  --window          play in a window (the default)",
        "  --fullscreen      play on the full screen",
        "  --scale=N         window size: N times 320 x 240 (1 to 8); by default the",
        "                    largest that fits the desktop",
        "  --levels=DIR      New Game plays the level set in the folder DIR (its",
        "                    level1.txt, level2.txt ...)",
        "  --level=FILE      play the level FILE at once: a name in the level set's",
        "                    folder, or a path with a \"/\"",
        "  --check-level=FILE  play FILE headless with the computer player and print",
        "                    one result line per run; --check-runs=N runs (default 5),",
        "                    --check-speed=NAME at that ball speed (Classic, Fast or",
        "                    Faster; default Fast)",
        "  --test-level=FILE play FILE once, as the level editor does, and print how",
        "                    it ended",
        "  --play-music=FILE play the track FILE of data/music/ once, as the level",
        "                    editor does to let you listen to it",
        "  --fps             show the frame rate during play",
        "  -h, --help        show this text and stop",
        "",
        "Keys:",
        "  arrows            move; choose menu rows and values",
        "  Space             SELECT: serve the ball, choose in menus",
        "  Return            START: leave the game",
        "  a                 A: fire",
        "  b                 B: pause",
        "  a and b together  back to the main menu (in the main menu: quit)",
        "  Escape            back to the main menu (in the main menu: quit)",
        "  F11, Alt+Return   switch between window and full screen",
        "  f                 show or hide the frame rate",
        "  mouse             move the paddle; left button SELECT, right button A",
        "",
        "Gamepad (the first one found):",
    };
    // Pads each pad line to 36 characters, with at least two spaces after the button name. For
    // example, "  Start" (7 characters) becomes 36, so "START" begins at column 37. "  bottom face
    // button (A / cross)" (32) is padded to 36 as well.
    const auto padLine = [](const std::string& padButton, const char* control) {
        std::string line = "  " + padButton;
        line.resize(std::max<size_t>(line.size() + 2, 36), ' ');
        return line + control;
    };
    text.push_back(padLine("d-pad, left stick", "arrows"));
    // One line per table entry, in the table's order.
    for (const PadControls::Button& button : PadControls::Buttons)
        text.push_back(padLine(button.padButton, button.control));
    text.push_back("");
    text.push_back("Settings are kept in " + settings.string());
    text.push_back("and the log in " + log.string());
    const std::string sets = LevelSets::Root();
    if (!sets.empty())
        text.push_back("Your own level sets are the folders in " + sets);

    // Pointers are taken only after text is complete. A push_back after this could move the
    // strings and leave the pointers dangling.
    for (const std::string& line : text)
        lines.push_back(line.c_str());
    return lines;
}

} // namespace DesktopUsage
