// What the screens that show the play field share: play itself
// (PlayScreen), "Level N cleared" (LevelClearedScreen) and the game over
// (GameOverScreen). The play field draws each of them, its frame-rate figure
// included, and runs their keys and timing in its Update; each screen reads
// from the play field's state what happened, in its own terms.
#pragma once

#include "Screen.h"

class PlayField;
class TarvolinApp;

class FieldScreen : public Screen {
public:
    explicit FieldScreen(TarvolinApp& app);

    // The play field, then the frame rate it shows from the next frame on.
    void Draw(SDL_Surface* screen) override;
    bool ShowsMenuBackground() const override { return false; }
    // The mouse steers the paddle here; a pointer would hide it.
    bool ShowsPointer() const override { return false; }
    bool CoversScreen() const override;

protected:
    TarvolinApp& app;
    PlayField& field;
};
