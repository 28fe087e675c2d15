// What this run of the program is for, decided once from the command line as
// soon as it has been read (TarvolinApp::OptionsParsed), and what that means
// for the flow. The application asks it what to do (show the main menu, keep
// scores, ask before leaving), never which run it is:
//
//   - a game of the numbered levels from the main menu, without any of the
//     options below; on the desktop it asks before it is left, can be
//     continued later and plays the chosen level set;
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
    RunMode();
    // From the application's parsed options; the arguments too, because a
    // check asked for without a value is still a check.
    static RunMode Decide(SDLApp& app, int argc, char** argv);

    bool ChecksLevel() const { return kind == Kind::CheckLevel; }
    // The one level played instead of the numbered ones, a file in
    // "data/levels/"; empty for a game. A check names the level it checks
    // here too (empty when none was given).
    const std::string& Level() const { return level; }

    // A game: the main menu is where every game starts and ends, and its
    // games enter the high scores. A run of one level has no menu to return
    // to, so leaving its level ends the program.
    bool ShowsMainMenu() const { return kind == Kind::Game; }
    bool KeepsScores() const { return kind == Kind::Game; }
    // A desktop game: it asks before it is left, is kept for "Continue" when
    // left unfinished, and plays the level set the options chose.
    bool AsksBeforeLeaving() const { return kind == Kind::Game && desktop; }
    bool KeepsUnfinishedGame() const { return kind == Kind::Game && desktop; }
    bool PlaysChosenSet() const { return kind == Kind::Game && desktop; }
    // A test run: its level's end ends the program, and it prints how the
    // level ended (or why it could not be played) for the editor.
    bool ReportsResult() const { return kind == Kind::TestLevel; }

private:
    enum class Kind { Game, NamedLevel, TestLevel, CheckLevel };

    RunMode(Kind kind, const char* level);

    Kind kind = Kind::Game;
    bool desktop;
    std::string level;
};
