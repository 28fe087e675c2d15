/*
 * Base for the screens over the play field: both the drawing and whether the screen is covered are
 * left to the application's play field.
 */
#include "FieldScreen.h"

#include "TarvolinApp.h"

FieldScreen::FieldScreen(TarvolinApp& app)
    : app(app)
    , field(app.playField)
{
}

void FieldScreen::Draw(SDL_Surface* screen)
{
    field.Paint(screen);
    field.ShowFrameRate(static_cast<int>(app.fps), app.frameRateShown);
}

bool FieldScreen::CoversScreen() const
{
    return field.CoversScreen();
}
