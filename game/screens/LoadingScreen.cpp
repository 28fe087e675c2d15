/*
 * Runs the whole load inside one Draw call. Each step loads a part, redraws the background with
 * one more progress block, flips the screen and pauses. Only a run not asked to quit goes on to
 * prepare the other screens.
 */
#include "LoadingScreen.h"

#include "TarvolinApp.h"
#include "fwSDLImage.h"

LoadingScreen::LoadingScreen(TarvolinApp& app)
    : app(app)
{
}

void LoadingScreen::Draw(SDL_Surface* screen)
{
    fwSDLImage background;
    fwSDLImage progress;
    if (!background.LoadFromFile("data/images/loading.png") ||
        !progress.LoadFromFile("data/images/progress.png"))
        return;

    app.StartLoading();
    for (int step = 0; step < Steps; ++step) {
        app.LoadStep(step);
        background.Draw(screen, 0, 0);
        // Blocks 0 to step are drawn, so step 0 shows one block and step 5 shows six, each 15
        // pixels right of the last.
        for (int block = 0; block <= step; ++block)
            progress.Draw(screen, ProgressX + ProgressSpacing * block, ProgressY);
        app.FlipScreen();
        SDL_Delay(StepWait);
    }
    if (!app.QuitRequested())
        app.PrepareScreens(screen);
}
