// A play session for the memory and start-up figures: the game's own main
// loop, paced as usual, with music, through the loading screen and the main
// menu into games played by the computer player, until the given number of
// seconds of play have passed. The session presses the keys a player would:
// "New Game" after a short look at the menu, select to serve and after a game
// over.
#pragma once

#include "HeldKeys.h"
#include "TarvolinApp.h"

#include <chrono>

class SessionApp : public TarvolinApp {
public:
    using Clock = std::chrono::steady_clock;

    // started: when the program started, for the time to the first menu.
    SessionApp(Clock::time_point started, int playSeconds);

    void InitApp() override;
    void DrawFrame(SDL_Surface* screen) override;
    void HandleInput(SDL_Surface* screen) override;
    // Lets go of a pressed key once its frame is over.
    void RefreshKeys() override;

    // Milliseconds from the start to the first main-menu frame, and the
    // loading screen's part of them.
    double startupMs = 0;
    double loadingMs = 0;
    int playedFrames = 0;
    int games = 0;
    int highestLevel = 0;

private:
    HeldKeys heldKeys;
    Clock::time_point started;
    int playFrames;
    int menuFrames = 0;
    bool menuSeen = false;
};
