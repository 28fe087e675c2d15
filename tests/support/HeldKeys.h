// Keys held the way a person holds them: each for a number of 16 ms frames,
// on whatever clock SDL_GetTicks() reads (the simulated clock in the game's
// tests, the real one in the benchmark's paced session).
//
// Hold writes the keys into SDL's key-state array at once; Apply, called at
// the start of each frame and whenever the game reads the keys afresh inside
// a frame (SDLApp::RefreshKeys, as the menus' wait for a release does), lets
// go of every key whose time is up. A menu that waits for a release therefore
// returns once the key's frames have passed, as it would for a player.
#pragma once

#include <SDL.h>

#include <initializer_list>
#include <vector>

class HeldKeys {
public:
    // Frames of a short, ordinary tap.
    static constexpr int TapFrames = 1;
    static constexpr Uint32 FrameMilliseconds = 16;

    // Holds the keys from now for that many frames.
    void Hold(std::initializer_list<int> keys, int frames);
    void Press(int key) { Hold({key}, TapFrames); }
    // Writes the held keys into SDL's key states and lets go of the ones
    // whose time is up.
    void Apply();
    // Lets go of every key at once.
    void ReleaseAll();
    bool AnyHeld() const { return !held.empty(); }

private:
    struct Held {
        int key;
        Uint32 since;
        Uint32 duration;
    };
    std::vector<Held> held;
};
