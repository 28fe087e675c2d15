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

void TestApp::Hold(int key)
{
    keys[key] = 1;
}

void TestApp::Release(int key)
{
    keys[key] = 0;
}

void TestApp::ReleaseAll()
{
    for (int key : PlayFieldKeys)
        keys[key] = 0;
}

void TestApp::OnLevelStarted()
{
    ++levelStarts;
}

void TestApp::RefreshKeys()
{
    SDLApp::RefreshKeys();
    if (releaseOnRefresh)
        ReleaseAll();
}
