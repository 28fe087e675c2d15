// "Level N cleared" and what the level scored, over the HUD without bricks,
// for about a second (PlayField::ClearedFrames); then the next level waits
// for the serve, or, after the last level, the game is won.
#pragma once

#include "FieldScreen.h"

class LevelClearedScreen : public FieldScreen {
public:
    explicit LevelClearedScreen(TarvolinApp& app);

    // NextLevel, Won, GameOver (a next level that cannot be read), or Stay.
    Outcome HandleInput() override;
};
