// The busiest play frame the benchmarks measure: a running play field with a
// brick in every cell of the level, three balls, three running power-ups with
// their counters, shots in flight, falling power-ups and the HUD, the paddle
// steered by the computer player.
//
// Play goes on as in a game: balls bounce off the walls, the bricks and the
// paddle, and the computer player, following one ball, lets the others fall
// now and then; power-ups fall, and are caught or missed. Play wears the
// scene down, so KeepBusy, called before every frame, puts back what went:
// a lost ball is served again from one of three start points below the
// bricks (so no life is lost), and once a few bricks are gone the whole level
// comes back. The counters change as in play, on play's clock of 16 ms a
// frame: the timed power-ups lose a second every 62.5 frames, and a shot is
// fired every seventh frame (just over the 100 ms between shots), taking one
// from the shot counter; a counter about to run out is refreshed, as catching
// the same kind again does. Every 40th frame a power-up of one of the three
// running kinds starts falling from below the bricks, near the paddle or
// beside it, so that a catch only refreshes a running one.
#pragma once

#include <string>

class CustomPowerUp;
class PlayField;
class taBall;

class BusyPlay {
public:
    static constexpr const char* LevelFile = "busy.txt";
    static constexpr int RunningPowerUps = 3;
    // Play's clock: one frame every 16 ms.
    static constexpr int FrameMilliseconds = 16;

    // The level: every cell a brick, the kinds mixed, fixed ones included,
    // and no power-ups in the bricks (KeepBusy drops its own).
    static std::string LevelText();

    // The level must already be written as LevelFile under "data/levels/".
    explicit BusyPlay(PlayField& field);

    // Loads the level and starts it running with the computer player and the
    // three power-ups.
    bool Start();
    // Before each frame: keeps the scene busy and moves play's clock on by
    // one frame. True when a second of play's clock passed with this frame.
    bool KeepBusy();

private:
    void RestoreBricks();
    // Puts the ball at the start point of its place in the list.
    void PlaceBall(taBall& ball, int index);
    void FireShot();
    void DropPowerUp();

    PlayField& field;
    CustomPowerUp* running[RunningPowerUps] = {};
    int frames = 0;
    int nextShot = 0;
    int nextDrop = 0;
    // Milliseconds of play's clock since the last whole second.
    int millisecond = 0;
};
