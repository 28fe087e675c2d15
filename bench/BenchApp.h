// The game's application object as the benchmarks drive it: started and taken
// through its loading screen like the real program, then put into the state of
// a scene and run one main-loop frame at a time, without the pacing sleep.
#pragma once

#include "TarvolinApp.h"

#include <memory>

class BusyPlay;

enum class BenchScene {
    Floor,  // clear and flip only: the least any frame costs
    Scaled, // the same with the picture shown three times enlarged (Start(3))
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
    // BusyPlay's level in "data/levels/".
    bool Enter(BenchScene scene);
    // Runs before each frame and is not part of its cost: keeps a busy scene
    // busy.
    void Prepare();
    // One frame of the scene entered: the floor scene clears and flips; the
    // others run what the main loop runs in a frame (key states, events,
    // clear, the three hooks, flip), without the sleep.
    void Frame();

private:
    BenchScene scene = BenchScene::Floor;
    std::unique_ptr<BusyPlay> busy;
};
