// A stand-in for the game's application object in play-field tests: the play
// field sees the application only through IsKeyDown and its hooks, so this
// one holds keys on demand and counts the hooks' calls.
#pragma once

#include "SDLApp.h"

class TestApp : public SDLApp {
public:
    // Works on SDL's key-state array, all of the play field's keys released.
    TestApp();
    ~TestApp() override;

    void Hold(int key);
    void Release(int key);
    void ReleaseAll();

    void OnLevelStarted() override;
    void OnLastLevelCleared() override;
    // Lets the player's keys go when the play field reads them afresh after
    // a wait, when releaseOnRefresh is set.
    void RefreshKeys() override;

    int levelStarts = 0;
    int lastLevelsCleared = 0;
    bool releaseOnRefresh = false;
};

// An application that draws into the test's screen, as the game draws into
// its own: what the play field readies for the game's screen is readied for
// that one.
class ScreenApp : public TestApp {
public:
    explicit ScreenApp(SDL_Surface* drawn) { screen = drawn; }
};
