/*
 * Each frame advances the play field first, then asks whether it has finished.
 */
#include "GameOverScreen.h"

#include "TarvolinApp.h"

GameOverScreen::GameOverScreen(TarvolinApp& app)
    : FieldScreen(app)
{
}

Outcome GameOverScreen::HandleInput()
{
    field.Update(app);
    return field.Finished() ? Outcome::Done : Outcome::Stay;
}
