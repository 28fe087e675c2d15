// "GAME OVER" with the final score and the level reached, over the play
// field as the last ball left it; Select ends the game, which then goes to
// the name entry or the high-score table.
#pragma once

#include "FieldScreen.h"

class GameOverScreen : public FieldScreen {
public:
    explicit GameOverScreen(TarvolinApp& app);

    // Done once the play field has let the game go, or Stay.
    Outcome HandleInput() override;
};
