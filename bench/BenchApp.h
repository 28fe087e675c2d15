// The game's application object as the benchmarks drive it: started and taken
// through its loading screen like the real program, then put into the state of
// a scene and run one main-loop frame at a time, without the pacing sleep or,
// for the audio figures, paced as the main loop paces it.
#pragma once

#include "TarvolinApp.h"

#include <memory>

class BusyPlay;

enum class BenchScene {
    Floor,        // SDL's full clear and the flip: the reference of the ratios
    FloorNoClear, // the flip alone: the least a frame costs where nothing clears
    Scaled,       // the floor with the picture shown three times enlarged (Start(3))
    MainMenu,
    Options,
    Play, // a busy running play field (BusyPlay)
};

class BenchApp : public TarvolinApp {
public:
    BenchApp();
    ~BenchApp() override;

    // SDL, the mixer, the screen and the settings, then the loading screen.
    // False when the loading screen failed (the game would end there). A
    // window factor other than 0 is passed on as --scale.
    bool Start(int windowFactor = 0);
    // Puts the application into the scene's state. The play scene needs
    // BusyPlay's level in "data/levels/". With pictures the game draws its
    // backgrounds as shipped (menu.png, background.png, each once, and then
    // no clear); without, it shows them as a skin without pictures would, on
    // a cleared screen.
    bool Enter(BenchScene scene, bool pictures);
    // Runs before each frame and is not part of its cost: keeps a busy scene
    // busy, and gives the HUD the frame rate play shows (62 or 63, a new
    // figure once a second of play's clock), since the rate of frames run
    // without pacing, or under valgrind, means nothing.
    void Prepare();
    // One frame of the scene entered: the floor scenes clear (with SDL's
    // fill) and flip, or only flip; the others run what the main loop runs
    // in a frame (key states, events, clear, the three hooks, flip), without
    // the sleep.
    void Frame();
    // Frames at the main loop's rate, one every 16 ms.
    void RunPaced(int frames);
    // Plays the shipped track of that file name as the game does, or, with
    // "none", stops the music for good. False when there is no such track.
    bool ChooseMusic(const char* track);

private:
    BenchScene scene = BenchScene::Floor;
    std::unique_ptr<BusyPlay> busy;
    int shownRate = 62;
    // When the next paced frame starts, in SDL's ticks.
    Uint32 nextFrame = 0;
};
