// What this run of the program is for, decided once from the command line as
// soon as it has been read (TarvolinApp::OptionsParsed):
//
//   - a game of the numbered levels from the main menu, without any of the
//     options below;
//   - one named level, "--level=FILE" (a file in "data/levels/"): played at
//     once and again after every game, the main menu never shown, no game
//     entered in the high scores, Escape ends the program;
//   - a test run of one level for the level editor, "--test-level=FILE": a
//     named level whose run ends with the level (cleared, lost or left) and
//     prints how (TarvolinAppTestLevel.cpp);
//   - a level check, "--check-level" and "--check-runs" (LevelCheck): the
//     computer player plays the level headless, and the application's screens
//     never run.
//
// A check wins over a test run, a test run over a named level.
#pragma once

#include <string>

class SDLApp;

class RunMode {
public:
    // A game of the numbered levels.
    RunMode() = default;
    // From the application's parsed options; the arguments too, because a
    // check asked for without a value is still a check.
    static RunMode Decide(SDLApp& app, int argc, char** argv);

    bool ChecksLevel() const { return kind == Kind::CheckLevel; }
    // A named level or a test run: the one level instead of the numbered ones.
    bool PlaysOneLevel() const { return kind == Kind::NamedLevel || kind == Kind::TestLevel; }
    bool TestsLevel() const { return kind == Kind::TestLevel; }
    // The file in "data/levels/" that the run plays or checks; empty for a
    // game and for a check asked for without one.
    const std::string& Level() const { return level; }

private:
    enum class Kind { Game, NamedLevel, TestLevel, CheckLevel };

    RunMode(Kind kind, const char* level);

    Kind kind = Kind::Game;
    std::string level;
};
