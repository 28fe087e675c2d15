// Select on a screen that can come up while Select is still held from the
// one before it (the game-over screen is left with Select, held as long as a
// player holds it): a press counts only once the held one has been let go.
// The application latches it when play ends; the screens after a game
// (victory, name entry, high scores) share it.
#pragma once

class SDLApp;

class SelectLatch {
public:
    // A Select held from now on is no choice until it has been let go.
    void Latch() { latched = true; }
    // Select pressed and let go (the waiting form of IsKeyDown), not counting
    // a press held since Latch.
    bool Pressed(SDLApp& app);

private:
    bool latched = false;
};
