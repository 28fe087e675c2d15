// Play: the level waiting for the serve, running, paused. The mouse moved
// over the game sends the paddle after the pointer. Play ends when the level
// is cleared, the last ball is lost, or the player leaves with the leave key
// (Start); a first level that cannot be read leaves at once.
//
// For a test run's report it counts the frames of running play and the
// balls lost since the game began.
#pragma once

#include "FieldScreen.h"

#include <SDL.h>

class PlayScreen : public FieldScreen {
public:
    explicit PlayScreen(TarvolinApp& app);

    // LevelCleared, GameOver, Left, or Stay.
    Outcome HandleInput() override;

    // A new game: the counts start again.
    void ResetCounts();
    Sint32 RunningFrames() const { return runningFrames; }
    Sint32 BallsLost() const { return ballsLost; }

private:
    Sint32 runningFrames = 0;
    Sint32 ballsLost = 0;
};
