#include "BenchApp.h"

#include "BusyPlay.h"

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

bool BenchApp::Enter(BenchScene next)
{
    scene = next;
    switch (scene) {
    case BenchScene::Floor:
    case BenchScene::Scaled:
    case BenchScene::MainMenu: state = MainMenu; return true;
    case BenchScene::Options: state = OptionsMenu; return true;
    case BenchScene::Play:
        busy = std::make_unique<BusyPlay>(playField);
        state = Playing;
        return busy->Start();
    }
    return false;
}

void BenchApp::Prepare()
{
    if (scene == BenchScene::Play && busy)
        busy->KeepBusy();
}

void BenchApp::Frame()
{
    if (scene == BenchScene::Floor || scene == BenchScene::Scaled) {
        ClearScreen();
        FlipScreen();
    } else {
        RunFrame();
    }
}
