#include "SDLApp.h"

#include "ConsoleKeys.h"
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
constexpr int FrameRateKey = SDLK_f;

} // namespace

SDLApp::SDLApp()
{
    if (instance) {
        std::fputs("SDLApp already exists\n", stderr);
        std::exit(2);
    }
    OpenGP2XRegisters();
    OpenPlatform();
    keys = nullptr;
    frameCount = 0;
    quit = false;
    fps = 0;
    frameRateShown = FrameRateShownAtStart();
    instance = this;
}

SDLApp::~SDLApp()
{
    // Closed only now that the application's sounds and tracks are freed: a
    // tracker module's samples belong to the mixer's player, which forgets
    // them when the audio closes first.
    Mix_CloseAudio();
    ClosePlatform();
    UnloadMMUHack();
    CloseGP2XRegisters();
    instance = nullptr;
}

void SDLApp::SetupOptions() {}
void SDLApp::OptionsParsed(int, char**) {}
void SDLApp::InitApp() {}
void SDLApp::ExitApp() {}
void SDLApp::StartFailed(const char*) {}
void SDLApp::DrawBackground(SDL_Surface*) {}
void SDLApp::DrawFrame(SDL_Surface*) {}
void SDLApp::HandleInput(SDL_Surface*) {}
void SDLApp::OnMusicFinished() {}
void SDLApp::OnLevelCompleted() {}
void SDLApp::OnLevelStarted() {}
void SDLApp::OnLastLevelCleared() {}

void SDLApp::ClearScreen()
{
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
}

void SDLApp::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN) {
        if (IsKeyDown(Key::Escape))
            quit = true;
        if (event.key.keysym.sym == FrameRateKey)
            frameRateShown = !frameRateShown;
    } else if (event.type == SDL_QUIT) {
        quit = true;
    }
}

void SDLApp::ParseArguments(int argc, char** argv)
{
    options.RegisterFlag("fps");
    SetupOptions();
    RegisterPlatformOptions();
    options.ParseCommandLine(argc, argv);
    // Before the desktop's options are applied, which may throw a bad
    // value: the application then knows what the run was for.
    OptionsParsed(argc, argv);
    ApplyPlatformOptions();
    if (HasOption("fps"))
        frameRateShown = true;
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
        const Uint32 start = SDL_GetTicks();
        RunFrame();

        // A slow frame is followed at once by the next; a quick one waits for
        // the rest of its 16 ms.
        if (SDL_GetTicks() - start <= FramePeriod - 1) {
            const Uint32 passed = SDL_GetTicks() - start;
            if (passed < FramePeriod)
                SDL_Delay(FramePeriod - passed);
        }
    }
    ExitApp();
    SavePlatformSettings();
}

void SDLApp::RunFrame()
{
    if (musicFinished.exchange(false))
        OnMusicFinished();

    keys = ReadControls();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(TranslateEvent(event));

    ClearScreen();
    RenderFrame();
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

    // Every key the overlay can set is cleared first, so the states are
    // exactly the controls held now.
    static const int mapped[] = {Key::Left, Key::Right,  Key::Up,     Key::Down,  Key::A,
                                 Key::B,    Key::X,      Key::Y,      Key::R,     Key::Unused,
                                 Key::L,    Key::Extra1, Key::Extra2, Key::Start, Key::Select};
    for (int key : mapped)
        keyStates[key] = 0;

    struct Control {
        int key;
        bool held;
    };
    const Control controls[] = {
        {Key::L, ReadButton(9)},           {Key::R, ReadButton(10)},
        {Key::A, ReadButton(1)},           {Key::B, ReadButton(2)},
        {Key::X, ReadButton(4)},           {Key::Y, ReadButton(3)},
        {Key::Start, ReadButton(6)},       {Key::Select, ReadButton(5)},
        {Key::Up, ReadDirection(21)},      {Key::Down, ReadDirection(23)},
        {Key::Left, ReadDirection(20)},    {Key::Right, ReadDirection(22)},
        {Key::Unused, ReadDirection(24)},  {Key::Extra1, ReadExtraButton(7)},
        {Key::Extra2, ReadExtraButton(8)},
    };
    for (const Control& control : controls)
        if (control.held)
            keyStates[control.key] = 1;
}

bool SDLApp::IsKeyDown(int key, bool waitForRelease)
{
    if (key < 0 || key >= SDLK_LAST)
        return false;
    // Only the program lets go of its own keys: there is nothing to wait for.
    if (keysHeldByProgram.test(key))
        return true;
    if (!keys || !keys[key])
        return false;
    if (!waitForRelease)
        return true;
    // The screen stays frozen while the key is held: nothing is drawn here.
    while (keys[key]) {
        SDL_Event event;
        if (SDL_PollEvent(&event))
            HandleEvent(TranslateEvent(event));
        else
            RefreshKeys();
    }
    return true;
}

void SDLApp::HoldKey(int key, bool held)
{
    if (key >= 0 && key < SDLK_LAST)
        keysHeldByProgram.set(key, held);
}

void SDLApp::RefreshKeys()
{
    SDL_PumpEvents();
    keys = ReadControls();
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

void SDLApp::Fail(const char* text)
{
    if (!failure)
        failure = text;
    quit = true;
}

SDLApp* SDLApp::Instance()
{
    return instance;
}

SDL_Surface* SDLApp::Screen()
{
    return instance ? instance->screen : nullptr;
}

void SDLApp::NotifyMusicFinished()
{
    musicFinished = true;
}
