#include "TestApp.h"

#include "PlayField.h"

namespace {

const int PlayFieldKeys[] = {PlayField::KeyLeft, PlayField::KeyRight, PlayField::KeyPause,
                             PlayField::KeyFire, PlayField::KeyStart, PlayField::KeyLeave};

} // namespace

TestApp::TestApp()
{
    keys = SDL_GetKeyState(nullptr);
    ReleaseAll();
}

TestApp::~TestApp()
{
    // The array is SDL's and outlives this object: leave no key held for the
    // next test.
    ReleaseAll();
}

// Keys are set in SDL's keyboard states, which every fresh read of the
// controls starts from, and in the states read last.
void TestApp::Hold(int key)
{
    SDL_GetKeyState(nullptr)[key] = 1;
    keys[key] = 1;
}

void TestApp::Release(int key)
{
    SDL_GetKeyState(nullptr)[key] = 0;
    keys[key] = 0;
}

void TestApp::ReleaseAll()
{
    for (int key : PlayFieldKeys)
        Release(key);
}

void TestApp::OnLevelStarted()
{
    ++levelStarts;
}

void TestApp::OnLastLevelCleared()
{
    ++lastLevelsCleared;
}

void TestApp::RefreshKeys()
{
    SDLApp::RefreshKeys();
    if (releaseOnRefresh)
        ReleaseAll();
}
