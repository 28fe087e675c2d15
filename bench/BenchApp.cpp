#include "BenchApp.h"

#include "BusyPlay.h"

BenchApp::BenchApp() = default;

BenchApp::~BenchApp() = default;

bool BenchApp::Start()
{
    char name[] = "tarvolin-bench";
    char* argv[] = {name, nullptr};
    ParseArguments(1, argv);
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
    if (scene == BenchScene::Floor) {
        ClearScreen();
        FlipScreen();
    } else {
        RunFrame();
    }
}
