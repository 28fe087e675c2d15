/*
 * Runs one frame of play on the field, then turns the field's state after its update into the
 * screen's outcome, counting running frames and lost balls for the report.
 */
#include "PlayScreen.h"

#include "TarvolinApp.h"

PlayScreen::PlayScreen(TarvolinApp& app)
    : FieldScreen(app)
{
}

Outcome PlayScreen::HandleInput()
{
    const int pointerX = app.MovedPointerX();
    if (pointerX >= 0)
        field.FollowPointer(pointerX);
    // Tested before Update, so a frame counts when it began running, even if the ball is lost
    // during it.
    if (field.State() == PlayState::Running)
        ++runningFrames;
    const Sint32 livesBefore = field.Lives();
    field.Update(app);
    if (field.Lives() < livesBefore)
        ballsLost += livesBefore - field.Lives();

    if (field.State() == PlayState::LoadingLevel)
        return Outcome::LevelCleared;
    if (field.State() == PlayState::GameOver)
        return Outcome::GameOver;
    if (field.Finished())
        return Outcome::Left;
    return Outcome::Stay;
}

void PlayScreen::ResetCounts()
{
    runningFrames = 0;
    ballsLost = 0;
}
