#include "LevelClearedScreen.h"

#include "TarvolinApp.h"

LevelClearedScreen::LevelClearedScreen(TarvolinApp& app)
    : FieldScreen(app)
{
}

Outcome LevelClearedScreen::HandleInput()
{
    field.Update(app);
    if (field.State() == PlayState::Ready)
        return Outcome::NextLevel;
    if (field.State() == PlayState::GameOver)
        return Outcome::GameOver;
    // Without a next level the play field leaves, a frame after it told the
    // application that the last level was cleared.
    if (field.Finished())
        return Outcome::Won;
    return Outcome::Stay;
}
