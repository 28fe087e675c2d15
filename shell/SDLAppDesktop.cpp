// The shell on the desktop: the game's 320 x 240 picture shown enlarged in a
// window or on the full screen (DesktopWindow), F11 and Alt+Return switching
// between the two, the first gamepad (PadControls) and the mouse acting as
// the console's controls, the options --window, --fullscreen, --scale and
// --help, and a game that plays on silently without a sound device.
#include "SDLApp.h"

#include "ConfigFile.h"
#include "ConsoleKeys.h"
#include "DesktopUsage.h"
#include "DesktopWindow.h"
#include "GP2X.h"
#include "PadControls.h"
#include "RunFolder.h"
#include "ScreenScaler.h"
#include "fwLog.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

const char* const SettingsFile = "tarvolin.cfg";
const char* const FullScreenKey = "Fullscreen";
const char* const ScaleKey = "Scale";

} // namespace

struct SDLApp::Platform {
    DesktopWindow window;
    PadControls pad;
    // SDL's keyboard states with the pad's and the mouse's controls on top;
    // `keys` points here, so a control let go on the pad reads released
    // without touching SDL's own array.
    Uint8 controls[SDLK_LAST] = {};
    bool wantFullScreen = false;
    int wantedFactor = 0; // --scale; 0 for the largest that fits
    // The display the player chose, in this run (an option, F11) or in an
    // earlier one (the settings file): window (0) or full screen (1), -1
    // when never chosen; and the window's factor, 0 when never chosen. Only
    // a choice is written back: a size the game picked for this desktop is
    // picked afresh at the next start, on whatever desktop that is.
    int keptFullScreen = -1;
    int keptFactor = 0;
    // Whether the player chose in this run; only then does the end of the
    // run write the choice back.
    bool choiceMade = false;
    int pointerX = -1;
    bool mouseSelect = false; // left button: serves and chooses
    bool mouseFire = false;   // right button: fires
    // Off while a menu reads the clicks at their place.
    bool buttonsAsControls = true;

    void Merge()
    {
        std::memcpy(controls, SDL_GetKeyState(nullptr), sizeof controls);
        // Alt+Return switches the window; its Return is no START.
        if (controls[SDLK_LALT] || controls[SDLK_RALT])
            controls[Key::Start] = 0;
        pad.Overlay(controls);
        if (mouseSelect && buttonsAsControls)
            controls[Key::Select] = 1;
        if (mouseFire && buttonsAsControls)
            controls[Key::A] = 1;
    }
};

std::string SDLApp::PrepareFolders()
{
    return RunFolder::Prepare();
}

bool SDLApp::DesktopEdition()
{
    return true;
}

bool SDLApp::FrameRateShownAtStart()
{
    return false;
}

void SDLApp::OpenPlatform()
{
    platform = new Platform;
}

void SDLApp::ClosePlatform()
{
    delete platform;
    platform = nullptr;
}

void SDLApp::RegisterPlatformOptions()
{
    options.RegisterCommandFlag("window");
    options.RegisterCommandFlag("fullscreen");
    options.RegisterCommandValue("scale");
    // A level set from any folder; the console plays its data/levels/ only.
    options.RegisterCommandValue("levels");
    options.RegisterCommandFlag("help", 'h');
    // An argument the game does not understand is named on standard error,
    // followed by the usage, and the game does not start.
    options.EnableDiagnostics();
    options.SetHelpOnError(true);
    options.SetOutput(stderr);
    for (const char* line : DesktopUsage::Lines())
        options.AddHelpLine(line);
}

void SDLApp::ApplyPlatformOptions()
{
    if (options.CommandLineProblems() > 0) {
        badCommandLine = true;
        quit = true;
        return;
    }
    if (options.FlagOf("help")) {
        options.SetOutput(stdout);
        options.ShowHelp();
        quit = true;
        return;
    }
    if (options.FlagOf("window") && options.FlagOf("fullscreen"))
        throw "--window and --fullscreen cannot both be given";
    if (options.FlagOf("fullscreen") || options.FlagOf("window")) {
        platform->wantFullScreen = options.FlagOf("fullscreen");
        platform->keptFullScreen = platform->wantFullScreen ? 1 : 0;
        platform->choiceMade = true;
    }
    if (const char* scale = options.ValueOf("scale")) {
        char* end = nullptr;
        const long factor = std::strtol(scale, &end, 10);
        if (end == scale || *end != '\0' || factor < ScreenScaler::MinFactor ||
            factor > ScreenScaler::MaxFactor)
            throw "--scale must be a whole number from 1 to 8";
        platform->wantedFactor = static_cast<int>(factor);
        platform->keptFactor = platform->wantedFactor;
        platform->choiceMade = true;
    }
}

SDL_Event SDLApp::TranslateEvent(const SDL_Event& event)
{
    SDL_Event seen = event;
    const DesktopWindow& window = platform->window;
    switch (event.type) {
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 ||
            (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT))) {
            platform->window.Toggle();
            platform->keptFullScreen = platform->window.FullScreen() ? 1 : 0;
            platform->choiceMade = true;
            // Neither mode could be had: with nothing left to draw on, the
            // game ends and says why.
            if (!platform->window.Display()) {
                static char message[256];
                std::snprintf(message, sizeof message,
                              "the display was lost switching between window and full screen "
                              "(%s)",
                              SDL_GetError());
                Fail(message);
            }
        }
        break;
    case SDL_MOUSEMOTION:
        platform->pointerX = window.PictureX(event.motion.x);
        seen.motion.x = static_cast<Uint16>(platform->pointerX);
        seen.motion.y = static_cast<Uint16>(window.PictureY(event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        seen.button.x = static_cast<Uint16>(window.PictureX(event.button.x));
        seen.button.y = static_cast<Uint16>(window.PictureY(event.button.y));
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button.button == SDL_BUTTON_LEFT)
            platform->mouseSelect = down;
        else if (event.button.button == SDL_BUTTON_RIGHT)
            platform->mouseFire = down;
        break;
    }
    default: platform->pad.Handle(event); break;
    }
    if (keys == platform->controls)
        platform->Merge();
    return seen;
}

int SDLApp::PointerX() const
{
    return platform->pointerX;
}

void SDLApp::ShowPointer(bool shown)
{
    platform->window.ShowPointer(shown);
}

void SDLApp::SetButtonsAsControls(bool asControls)
{
    platform->buttonsAsControls = asControls;
    if (keys == platform->controls)
        platform->Merge();
}

Uint8* SDLApp::ReadControls()
{
    platform->Merge();
    return platform->controls;
}

void SDLApp::InitSDL()
{
    std::printf("Init SDL...\n");
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        theLog.Write("SDLApp::InitSDL", SDL_GetError());
        throw "InitSDL failed";
    }
    std::atexit(ReturnToMenu);

    // Without a sound device the game plays on silently: the mixer stays
    // closed, and every sound and track then loads and plays as nothing.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) < 0) {
        theLog.Write("SDLApp::InitSDL", SDL_GetError());
        theLog.Write("SDLApp::InitSDL", "No sound device: playing silently");
        std::fprintf(stderr, "tarvolin: no sound device (%s); playing without sound\n",
                     SDL_GetError());
    }
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0)
        theLog.Write("SDLApp::InitSDL", SDL_GetError());

    videoInfo = SDL_GetVideoInfo();
    if (!videoInfo) {
        theLog.Write("SDLApp::InitSDL - SDL_GetVideoInfo", SDL_GetError());
        throw "InitSDL:Video failed";
    }
    DesktopWindow& window = platform->window;
    window.MeasureDesktop();
    if (const char* refusal = window.ChooseWindowFactor(platform->wantedFactor)) {
        theLog.Write("SDLApp::InitSDL", refusal);
        throw refusal;
    }
    // The last choice kept in the settings, where the command line made none.
    // A kept factor that no longer fits the desktop gives way to the largest
    // but stays kept. A file that cannot be looked at (a loop of links, a
    // folder that may not be read) is left to the game's own reading, which
    // logs why.
    const std::string settings = RunFolder::WrittenFile(SettingsFile);
    ConfigFile kept;
    std::error_code error;
    if (std::filesystem::exists(settings, error) && kept.Read(settings)) {
        if (kept.Has(FullScreenKey) && platform->keptFullScreen < 0) {
            platform->wantFullScreen = kept.GetBool(FullScreenKey);
            platform->keptFullScreen = platform->wantFullScreen ? 1 : 0;
        }
        const int factor = kept.GetInt(ScaleKey);
        if (factor >= ScreenScaler::MinFactor && factor <= ScreenScaler::MaxFactor &&
            platform->keptFactor == 0) {
            window.ChooseWindowFactor(factor);
            platform->keptFactor = factor;
        }
    }
    if (!window.Open(platform->wantFullScreen)) {
        theLog.Write("SDLApp::InitSDL", SDL_GetError());
        throw "InitSDL failed";
    }
    screen = window.Picture();
    videoFlags = window.Display()->flags;
    platform->pad.Open();
    theLog.Write("SDLApp::InitSDL", "Done");
}

void SDLApp::KeepShellSettings(ConfigFile& config) const
{
    if (platform->keptFullScreen >= 0)
        config.SetBool(FullScreenKey, platform->keptFullScreen == 1);
    if (platform->keptFactor > 0)
        config.SetInt(ScaleKey, platform->keptFactor);
}

void SDLApp::SavePlatformSettings()
{
    if (!platform->choiceMade || !platform->window.Display())
        return;
    // The game's keys stay as they are; a file that does not read whole is
    // left alone rather than written back in part.
    const std::string settings = RunFolder::WrittenFile(SettingsFile);
    ConfigFile config;
    std::error_code error;
    const bool present = std::filesystem::exists(settings, error);
    if (error || (present && !config.Read(settings)))
        return;
    KeepShellSettings(config);
    config.Write(settings);
}

void SDLApp::FlipScreen()
{
    platform->window.Present();
}
