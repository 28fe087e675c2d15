// The game's level check, for the level editor: "--check-level=FILE" with
// "--check-runs=N" (and "--check-speed=NAME", a ball speed's name: Classic,
// Fast or Faster; the game's default when not given) plays FILE (a name in
// "data/levels/", or a path with a "/", as for "--level") with the computer
// player on game time until N different runs have been played, each from a
// start time of its own (LevelRunner; a start that plays the very same game
// as an earlier one does not count), and prints one line per run on standard
// output:
//
//     check run=1 start=1000 result=cleared time=62.5 hits=40 untouched=0 since-hit=0.2
//
// result is cleared, lost or timeout (LevelRunner::LimitSeconds of game
// time); time the game seconds the run took; hits the hits the level's
// breakable bricks took; untouched the breakable bricks never hit; since-hit
// the game seconds since a ball last hit a brick that can break or a ball was
// served. A level that plays the same game from every start time gets fewer
// lines after TriesPerRun * N start times. A level that cannot be read, or
// options that do not make a check, give the one line "check error <text>".
//
// It runs headless whatever the environment says: SDL's dummy video and
// audio drivers, so no window opens and no sound plays. SIGTERM and SIGINT
// stop it within a Step, with an error line and the status 128 + the signal.
#pragma once

#include <cstdio>

class SDLApp;

class LevelCheck {
public:
    static constexpr int DefaultRuns = 5;
    static constexpr int MostRuns = 1000;
    // Start times tried per run asked before a level that keeps playing
    // the same game is left with fewer different runs.
    static constexpr int TriesPerRun = 4;
    // The status of a check a signal stopped, before the signal's number.
    static constexpr int StoppedStatus = 128;

    // True when the command line asks for a check: "--check-level",
    // "--check-runs" or "--check-speed" among the arguments, with a value or
    // without.
    static bool Requested(int argc, char** argv);
    // Checks the level and returns the program's exit status: 0 after the
    // runs, 1 after an error line, StoppedStatus + the signal when one
    // stopped it. fileName is the value of "--check-level" (null when none
    // was given), runsText that of "--check-runs" and speedText that of
    // "--check-speed" (null for the defaults). The app answers the play
    // field's key questions.
    static int Run(SDLApp& app, const char* fileName, const char* runsText, const char* speedText,
                   std::FILE* out);
};
