// The shell on the console: the display is the game's 320 x 240, 16-bit
// full screen, flipped as it is; the buttons come from the console's
// registers; there is no pointer and no option of the shell's own.
#include "SDLApp.h"

#include "GP2X.h"
#include "ScreenSize.h"
#include "fwLog.h"

#include <SDL_mixer.h>
#include <dlfcn.h>
#include <mikmod.h>

#include <cstdio>
#include <cstdlib>

struct SDLApp::Platform {};

namespace {

// The music tracks are tracker modules, which SDL_mixer plays through
// libmikmod, and SDL_mixer switches on libmikmod's high-quality mixer (four
// times oversampled): about 8 M instructions a second for every voice that
// sounds, more than the console's processor can spare beside the game.
// libmikmod's standard interpolating mixer plays the tracks at a tenth of
// that. The mode takes effect when libmikmod restarts its mixer, which the
// audio thread must not use meanwhile; the restart drops the samples
// libmikmod holds, so it comes before any track loads.
//
// The program does not link libmikmod, which the console's firmware does not
// offer beside SDL_mixer: it takes the mode and the restart from the
// libmikmod that SDL_mixer brought into the process. Without one the music
// mixes as SDL_mixer set it.
void UseStandardModuleMixer()
{
    auto* mode = static_cast<decltype(md_mode)*>(dlsym(RTLD_DEFAULT, "md_mode"));
    auto* reset = reinterpret_cast<decltype(&MikMod_Reset)>(dlsym(RTLD_DEFAULT, "MikMod_Reset"));
    if (!mode || !reset) {
        theLog.Write("SDLApp::InitSDL", "No libmikmod found: the music keeps SDL_mixer's mixer");
        return;
    }
    SDL_LockAudio();
    *mode = static_cast<UWORD>(*mode & ~DMODE_HQMIXER);
    const bool restarted = reset("") == 0;
    SDL_UnlockAudio();
    if (!restarted)
        theLog.Write("SDLApp::InitSDL", "libmikmod could not restart its mixer");
}

} // namespace

std::string SDLApp::PrepareFolders()
{
    return {};
}

bool SDLApp::DesktopEdition()
{
    return false;
}

bool SDLApp::FrameRateShownAtStart()
{
    return true;
}

void SDLApp::OpenPlatform() {}
void SDLApp::ClosePlatform() {}
void SDLApp::RegisterPlatformOptions() {}
void SDLApp::ApplyPlatformOptions() {}
void SDLApp::ShowPointer(bool) {}
void SDLApp::SetButtonsAsControls(bool) {}

SDL_Event SDLApp::TranslateEvent(const SDL_Event& event)
{
    return event;
}
void SDLApp::SavePlatformSettings() {}
void SDLApp::KeepShellSettings(ConfigFile&) const {}

int SDLApp::PointerX() const
{
    return -1;
}

Uint8* SDLApp::ReadControls()
{
    Uint8* keyStates = SDL_GetKeyState(nullptr);
    MapButtonsToKeys(keyStates);
    return keyStates;
}

void SDLApp::InitSDL()
{
    std::printf("Init SDL...\n");
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) {
        theLog.Write("SDLApp::InitSDL", SDL_GetError());
        throw "InitSDL failed";
    }
    std::atexit(ReturnToMenu);

    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) < 0) {
        theLog.Write("SDLApp::InitSDL", SDL_GetError());
        throw "InitSDL:Audio failed";
    }
    UseStandardModuleMixer();

    videoInfo = SDL_GetVideoInfo();
    if (!videoInfo) {
        theLog.Write("SDLApp::InitSDL - SDL_GetVideoInfo", SDL_GetError());
        throw "InitSDL:Video failed";
    }

    videoFlags = SDL_FULLSCREEN | SDL_DOUBLEBUF | SDL_HWPALETTE | SDL_HWACCEL;
    if (videoInfo->hw_available) {
        theLog.Write("SDLApp::InitSDL", "Hardware Surface enabled...");
        videoFlags |= SDL_HWSURFACE;
    } else {
        theLog.Write("SDLApp::InitSDL", "Surface Surface enabled...");
    }

    screen = SDL_SetVideoMode(ScreenWidth, ScreenHeight, 16, videoFlags);
    if (!screen) {
        theLog.Write("SDLApp::InitSDL", SDL_GetError());
        throw "InitSDL failed";
    }
    SDL_ShowCursor(SDL_DISABLE);
    LoadMMUHack();
    theLog.Write("SDLApp::InitSDL", "Done");
}

void SDLApp::FlipScreen()
{
    SDL_Flip(screen);
}
