// The loading screen, the game's first frame: its picture with a row of
// progress blocks, one more for each of six steps, while the application
// loads what the run needs (TarvolinApp::LoadStep). It flips each of its six
// pictures itself, the only screen to do so, and waits 100 ms after each, so
// it stands about 0.6 s. Without its own two pictures nothing is loaded; the
// menus then run with nothing to draw.
#pragma once

#include "Screen.h"

class TarvolinApp;

class LoadingScreen : public Screen {
public:
    static constexpr int Steps = 6;
    static constexpr Uint32 StepWait = 100;
    static constexpr int ProgressX = 10;
    static constexpr int ProgressSpacing = 15;
    static constexpr int ProgressY = 210;

    explicit LoadingScreen(TarvolinApp& app);

    // The whole loading screen, its six frames flipped one by one; then,
    // unless loading failed, the screens prepare their first frames.
    void Draw(SDL_Surface* screen) override;
    // Done after its one frame: the loading screen never shows again.
    Outcome HandleInput() override { return Outcome::Done; }
    bool ShowsMenuBackground() const override { return false; }

private:
    TarvolinApp& app;
};
