// Plays one level with the computer player on game time, as fast as the
// machine goes, and tells how the run ended. The level check ("--check-level",
// LevelCheck) and the tests that play the shipped levels share it.
//
// The runner plays through the play field's own Update, as the game's frame
// does: the computer player steers, and a ball waiting on the paddle is
// served with the start key, the serve's wait included.
//
// A run repeats exactly from its start time: the game clock (GameClock) runs
// on game time from that second on, 16 ms a frame, so the ball's random start
// direction and every later random turn come out the same each time. The run
// ends when the level is cleared, the last ball is lost, or the time limit
// has passed.
#pragma once

#include <csignal>
#include <ctime>

class PlayField;
class SDLApp;

class LevelRunner {
public:
    // Stopped: the stop flag was raised before the run ended.
    enum class Result { Cleared, Lost, Timeout, Stopped };

    struct Run {
        Result result = Result::Timeout;
        // Frames played until the end of the run.
        int steps = 0;
        // Game time until the end of the run, the waits after serves
        // included.
        int milliseconds = 0;
        // Hits the level's breakable bricks took.
        int hits = 0;
        // Breakable bricks of the level that were never hit.
        int untouched = 0;
        // Frames since a ball last hit a brick that can break.
        int stepsSinceHit = 0;

        // The same outcome: as good as the same game.
        bool operator==(const Run&) const = default;
    };

    // Game time of a frame: the main loop's.
    static constexpr int StepMilliseconds = 16;
    // The game-time limit of a run: half an hour. With the rally rule the
    // computer player clears every shipped level from each of 60 start times
    // within 16 minutes (level 15 takes longest); twice that leaves room for
    // a level a little harder, and a level that takes longer is one a
    // designer should look at.
    static constexpr int LimitSeconds = 1800;
    static constexpr int StepLimit = LimitSeconds * 1000 / StepMilliseconds;

    // The field must have its media loaded; the app answers the field's key
    // questions (the runner holds its start key) and hears what the field
    // tells it. A run ends, Stopped, at the frame after *stop turns non-zero (a signal handler may set it); null for
    // runs that always go to their end.
    LevelRunner(PlayField& field, SDLApp& app, const volatile std::sig_atomic_t* stop = nullptr);

    // Plays the level fileName (PlayField::LoadNamedLevel) from a game clock that starts at the
    // second `start`. False, with nothing played, when the level cannot be
    // read.
    bool Play(const char* fileName, time_t start, Run& run);
    // The ball's pace of the runs (BallSpeed's step); the game's default
    // until set.
    void SetBallSpeed(int step) { ballSpeed = step; }

    // The start time of the run with that index (0, 1, ...): the level check
    // and the tests try the same ones, spread far apart.
    static time_t StartTime(int index);
    // Game seconds of a number of frames.
    static double Seconds(int steps);

private:
    // Counts the hits and the untouched bricks against the level's template.
    void CountHits(Run& run) const;

    PlayField& field;
    SDLApp& app;
    const volatile std::sig_atomic_t* stop;
    int ballSpeed;
};
