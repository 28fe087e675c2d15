// The loading screen: the only place that flips the screen outside the
// shell's frame, once for each of its six steps.
#include "TarvolinApp.h"

#include "ScreenClear.h"

#include <SDL_mixer.h>

namespace {

constexpr int LoadingSteps = 6;
constexpr Uint32 StepWait = 100;
constexpr int ProgressX = 10;
constexpr int ProgressSpacing = 15;
constexpr int ProgressY = 210;

} // namespace

void TarvolinApp::LoadResources(SDL_Surface* screen)
{
    fwSDLImage background;
    fwSDLImage progress;
    // Without the loading screen's own pictures nothing else is loaded; the
    // menus then run with nothing to draw.
    if (!background.LoadFromFile("data/images/loading.png") ||
        !progress.LoadFromFile("data/images/progress.png"))
        return;

    // The channels first: the volume applies to the channels there are.
    SDLSoundFX::OpenChannels();
    Mix_VolumeMusic(musicVolume);
    Mix_Volume(-1, fxVolume);
    music.ScanDirectory("data/music/");

    for (int step = 0; step < LoadingSteps; ++step) {
        switch (step) {
        case 1:
            if (music.Count() > 0)
                PlayMusicAt(musicIndex);
            break;
        case 2:
            if (!titleFont.Open("data/fonts/nocontrol.ttf", 24))
                FailRun("Cannot open the font data/fonts/nocontrol.ttf");
            if (!textFont.Open("data/fonts/arial.ttf", 14))
                FailRun("Cannot open the font data/fonts/arial.ttf");
            if (!menuFont.Open("data/fonts/arial.ttf", 16))
                FailRun("Cannot open the font data/fonts/arial.ttf");
            break;
        case 3:
            if (!arrow.LoadFromFile("data/images/arrow.png"))
                FailRun("Cannot load data/images/arrow.png");
            break;
        case 4:
            // The message names the file; the log holds the reason.
            if (!playField.LoadMedia(""))
                FailRun("Cannot load " + playField.FailedMedia());
            break;
        case 5:
            // Without it the volume sample stays silent; the loader logs why.
            gameOverSound.LoadFromFile("data/sounds/gameover.wav");
            break;
        default: break;
        }

        background.Draw(screen, 0, 0);
        for (int block = 0; block <= step; ++block)
            progress.Draw(screen, ProgressX + ProgressSpacing * block, ProgressY);
        FlipScreen();
        SDL_Delay(StepWait);
    }
    if (!quit)
        PrepareMenus(screen);
}

void TarvolinApp::PrepareMenus(SDL_Surface* screen)
{
    const SDL_PixelFormat* format = screen->format;
    SDL_Surface* scratch =
        SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, format->BitsPerPixel,
                             format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (!scratch)
        return;
    // Each menu over what its first frame will have under it.
    fwSDLImage* picture = MenuBackground();
    const auto background = [&](bool shown) {
        ScreenClear::Clear(scratch);
        if (shown && picture)
            picture->Draw(scratch, 0, 0);
    };
    background(!NamedLevelGiven());
    PaintMainMenu(scratch);
    background(true);
    // The track the options menu shows first, left to be chosen there.
    const Sint32 browsed = browsedTrack;
    if (browsedTrack < 0)
        browsedTrack = musicIndex;
    PaintOptions(scratch);
    browsedTrack = browsed;
    SDL_FreeSurface(scratch);
}
