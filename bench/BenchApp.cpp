#include "BenchApp.h"

#include "BusyPlay.h"

#include <SDL_mixer.h>

#include <cstring>
#include <string>

BenchApp::BenchApp() = default;

BenchApp::~BenchApp() = default;

bool BenchApp::Start(int windowFactor)
{
    char name[] = "tarvolin-bench";
    std::string scale = "--scale=" + std::to_string(windowFactor);
    char* argv[] = {name, scale.data(), nullptr};
    ParseArguments(windowFactor > 0 ? 2 : 1, argv);
    Initialize();
    // The loading screen, then the empty frame after it.
    while (state != MainMenu && !quit)
        RunFrame();
    return !quit;
}

bool BenchApp::Enter(BenchScene next, bool pictures)
{
    scene = next;
    // The menu background read, then dropped or kept; a folder read anew
    // brings it back.
    menuBackgroundFolder.clear();
    MenuBackground();
    if (!pictures)
        menuBackground.reset();
    switch (scene) {
    case BenchScene::Floor:
    case BenchScene::FloorNoClear:
    case BenchScene::Scaled:
    case BenchScene::MainMenu: state = MainMenu; return true;
    case BenchScene::Options: state = OptionsMenu; return true;
    case BenchScene::Play:
        busy = std::make_unique<BusyPlay>(playField);
        state = Playing;
        if (!playField.LoadMedia(""))
            return false;
        // As a skin without the picture has none when its level begins.
        if (!pictures)
            playField.DropBackground();
        return busy->Start();
    }
    return false;
}

void BenchApp::Prepare()
{
    if (scene == BenchScene::Play && busy && busy->KeepBusy())
        shownRate = shownRate == 62 ? 63 : 62;
    fps = static_cast<float>(shownRate);
    // Keeps the shell from measuring a rate of its own during the frame.
    fpsTicks = SDL_GetTicks();
}

void BenchApp::Frame()
{
    switch (scene) {
    case BenchScene::Floor:
    case BenchScene::Scaled:
        SDLApp::ClearScreen();
        FlipScreen();
        break;
    case BenchScene::FloorNoClear: FlipScreen(); break;
    default: RunFrame(); break;
    }
}

// Each frame starts 16 ms after the one before, as long as frames take less:
// the frame rate of play, whatever the sleeps overshoot.
void BenchApp::RunPaced(int frames)
{
    const Uint32 now = SDL_GetTicks();
    if (static_cast<Sint32>(now - nextFrame) > BusyPlay::FrameMilliseconds)
        nextFrame = now;
    for (int i = 0; i < frames; ++i) {
        const Uint32 waited = nextFrame - SDL_GetTicks();
        if (static_cast<Sint32>(waited) > 0)
            SDL_Delay(waited);
        nextFrame += BusyPlay::FrameMilliseconds;
        Prepare();
        Frame();
    }
}

bool BenchApp::ChooseMusic(const char* track)
{
    if (std::strcmp(track, "none") == 0) {
        playMusic = false;
        Mix_HaltMusic();
        return true;
    }
    const int index = music.IndexOfName(track);
    if (index < 0)
        return false;
    playMusic = true;
    music.PlayIndex(index);
    return Mix_PlayingMusic() != 0;
}
