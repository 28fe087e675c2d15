// What the loading screen (LoadingScreen) loads, step by step, and the
// screens' preparation at its end.
#include "TarvolinApp.h"

#include "ScreenClear.h"
#include "screens/Screens.h"

#include <SDL_mixer.h>

void TarvolinApp::StartLoading()
{
    // The channels first: the volume applies to the channels there are.
    SDLSoundFX::OpenChannels();
    Mix_VolumeMusic(musicVolume);
    Mix_Volume(-1, fxVolume);
    music.ScanDirectory("data/music/");
}

void TarvolinApp::LoadStep(int step)
{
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
        // Its see-through pixels are black: the menus' backgrounds show
        // around it.
        arrow.SetColorKey(0, 0, 0);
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
}

void TarvolinApp::PrepareScreens(SDL_Surface* surface)
{
    const SDL_PixelFormat* format = surface->format;
    SDL_Surface* scratch =
        SDL_CreateRGBSurface(SDL_SWSURFACE, surface->w, surface->h, format->BitsPerPixel,
                             format->Rmask, format->Gmask, format->Bmask, format->Amask);
    if (!scratch)
        return;
    for (::Screen* each : screens->All())
        each->Prepare(scratch);
    SDL_FreeSurface(scratch);
}

void TarvolinApp::PaintUnder(const ::Screen& shown, SDL_Surface* surface)
{
    ScreenClear::Clear(surface);
    if (!shown.ShowsMenuBackground())
        return;
    if (fwSDLImage* picture = MenuBackground())
        picture->Draw(surface, 0, 0);
}
