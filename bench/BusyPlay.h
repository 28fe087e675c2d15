// The busiest play frame the benchmarks measure: a running play field with a
// brick in every cell of the level, three balls, three running power-ups with
// their counters, shots in flight and the HUD, the paddle steered by the
// computer player.
//
// Play wears the scene down (balls fly off, shots hit, bricks break), so
// KeepBusy, called before every frame, puts back what went: balls that fell
// below the bricks at fixed start points and, once a few bricks are gone,
// the whole level. The balls thus keep hitting bricks: scoring, sound, a new
// score in the HUD. The counters change as in play, on play's clock of 16 ms
// a frame: the timed power-ups lose a second every 62.5 frames, and a shot is
// fired every seventh frame (just over the 100 ms between shots), taking one
// from the shot counter; a counter about to run out is refreshed, as catching
// the same kind again does.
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
    // and no power-ups, so no caught power-up changes the scene.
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

    PlayField& field;
    CustomPowerUp* running[RunningPowerUps] = {};
    int frames = 0;
    int nextShot = 0;
    // Milliseconds of play's clock since the last whole second.
    int millisecond = 0;
};
