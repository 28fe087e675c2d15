#include "SDLApp.h"

#include "GP2X.h"
#include "fwLog.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

SDLApp* SDLApp::instance = nullptr;
std::atomic<bool> SDLApp::musicFinished{false};

namespace {

constexpr Uint32 FramePeriod = 16;
constexpr Uint32 FpsWindow = 989;

} // namespace

SDLApp::SDLApp()
{
    if (instance) {
        std::fputs("SDLApp already exists\n", stderr);
        std::exit(2);
    }
    OpenGP2XRegisters();
    keys = nullptr;
    frameCount = 0;
    quit = false;
    fps = 0;
    instance = this;
}

SDLApp::~SDLApp()
{
    UnloadMMUHack();
    CloseGP2XRegisters();
    instance = nullptr;
}

void SDLApp::SetupOptions() {}
void SDLApp::InitApp() {}
void SDLApp::ExitApp() {}
void SDLApp::DrawBackground(SDL_Surface*) {}
void SDLApp::DrawFrame(SDL_Surface*) {}
void SDLApp::HandleInput(SDL_Surface*) {}
void SDLApp::OnMusicFinished() {}
void SDLApp::OnLevelCompleted() {}
void SDLApp::OnLevelStarted() {}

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

    screen = SDL_SetVideoMode(320, 240, 16, videoFlags);
    if (!screen) {
        theLog.Write("SDLApp::InitSDL", SDL_GetError());
        throw "InitSDL failed";
    }
    SDL_ShowCursor(SDL_DISABLE);
    LoadMMUHack();
    theLog.Write("SDLApp::InitSDL", "Done");
}

void SDLApp::ClearScreen()
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
}

void SDLApp::FlipScreen()
{
    SDL_Flip(screen);
}

void SDLApp::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN) {
        if (IsKeyDown(SDLK_ESCAPE))
            quit = true;
    } else if (event.type == SDL_QUIT) {
        quit = true;
    }
}

void SDLApp::ParseArguments(int argc, char** argv)
{
    SetupOptions();
    options.ParseCommandLine(argc, argv);
}

void SDLApp::Initialize()
{
    InitSDL();
    InitApp();
}

void SDLApp::Run()
{
    frameCount = 0;
    quit = false;
    fpsTicks = SDL_GetTicks();
    while (!quit) {
        Uint32 start = SDL_GetTicks();
        if (musicFinished.exchange(false))
            OnMusicFinished();

        keys = SDL_GetKeyState(nullptr);
        MapButtonsToKeys(keys);
        SDL_Event event;
        while (SDL_PollEvent(&event))
            HandleEvent(event);

        ClearScreen();
        RenderFrame();

        // A slow frame is followed at once by the next; a quick one waits for
        // the rest of its 16 ms.
        if (SDL_GetTicks() - start <= FramePeriod - 1) {
            Uint32 passed = SDL_GetTicks() - start;
            if (passed < FramePeriod)
                SDL_Delay(FramePeriod - passed);
        }
    }
    ExitApp();
    Mix_CloseAudio();
}

void SDLApp::RenderFrame()
{
    DrawBackground(screen);
    DrawFrame(screen);
    HandleInput(screen);
    FlipScreen();

    ++frameCount;
    Uint32 now = SDL_GetTicks();
    if (now - fpsTicks > FpsWindow) {
        fps = static_cast<float>(static_cast<double>(frameCount) * 1000.0 /
                                 static_cast<double>(now - fpsTicks));
        frameCount = 0;
        fpsTicks = now;
    }
}

void SDLApp::MapButtonsToKeys(Uint8* keyStates)
{
    if (!keyStates || !GP2XRegisters())
        return;

    static const int mapped[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP,     SDLK_DOWN, SDLK_a,
                                 SDLK_b,    SDLK_x,     SDLK_y,      SDLK_r,    SDLK_s,
                                 SDLK_l,    SDLK_2,     SDLK_RETURN, SDLK_SPACE};
    for (int key : mapped)
        keyStates[key] = 0;

    struct Control {
        int key;
        bool held;
    };
    const Control controls[] = {
        {SDLK_l, ReadButton(9)},        {SDLK_r, ReadButton(10)},
        {SDLK_a, ReadButton(1)},        {SDLK_b, ReadButton(2)},
        {SDLK_x, ReadButton(4)},        {SDLK_y, ReadButton(3)},
        {SDLK_RETURN, ReadButton(6)},   {SDLK_SPACE, ReadButton(5)},
        {SDLK_UP, ReadDirection(21)},   {SDLK_DOWN, ReadDirection(23)},
        {SDLK_LEFT, ReadDirection(20)}, {SDLK_RIGHT, ReadDirection(22)},
        {SDLK_s, ReadDirection(24)},    {SDLK_1, ReadExtraButton(7)},
        {SDLK_2, ReadExtraButton(8)},
    };
    for (const Control& control : controls)
        if (control.held)
            keyStates[control.key] = 1;
}

bool SDLApp::IsKeyDown(int key, bool waitForRelease)
{
    if (!keys || key < 0 || key >= SDLK_LAST || !keys[key])
        return false;
    if (!waitForRelease)
        return true;
    // The screen stays frozen while the key is held: nothing is drawn here.
    while (keys[key]) {
        SDL_Event event;
        if (SDL_PollEvent(&event))
            HandleEvent(event);
        else
            RefreshKeys();
    }
    return true;
}

void SDLApp::RefreshKeys()
{
    SDL_PumpEvents();
    keys = SDL_GetKeyState(nullptr);
    MapButtonsToKeys(keys);
}

bool SDLApp::HasOption(const char* name)
{
    return options.HasArguments() && (options.FlagOf(name) || options.ValueOf(name));
}

const char* SDLApp::GetOption(const char* name)
{
    return options.HasArguments() ? options.ValueOf(name) : nullptr;
}

void SDLApp::Quit()
{
    quit = true;
}

SDLApp* SDLApp::Instance()
{
    return instance;
}

void SDLApp::NotifyMusicFinished()
{
    musicFinished = true;
}
