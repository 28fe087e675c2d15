/*
 * Runs the game's own loop but presses keys itself: after MenuFrames frames on the main menu it
 * picks item 0 and presses Select, and in play it holds Select only while the field waits to serve
 * or shows a game over. It records the start-up and loading times and the highest level reached,
 * and quits after a set number of played frames.
 */
#include "SessionApp.h"

#include "ConsoleKeys.h"
#include "screens/Screens.h"

namespace {

// Frames each main-menu visit is shown before "New Game" is chosen.
constexpr int MenuFrames = 60;
// The paced main loop's frame period.
constexpr int FrameMilliseconds = 16;

double MillisecondsSince(SessionApp::Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(SessionApp::Clock::now() - from).count();
}

} // namespace

SessionApp::SessionApp(Clock::time_point start, int playSeconds)
    : started(start)
    , playFrames(playSeconds * 1000 / FrameMilliseconds)
{
}

void SessionApp::InitApp()
{
    TarvolinApp::InitApp();
    computerPlayer = true;
}

void SessionApp::DrawFrame(SDL_Surface* screen)
{
    if (state == LoadingScreen) {
        const Clock::time_point loading = Clock::now();
        TarvolinApp::DrawFrame(screen);
        // Overwritten on each loading-screen frame, so this holds the time of the last one.
        loadingMs = MillisecondsSince(loading);
        return;
    }
    if (state == MainMenu) {
        // With 60 frames at 16 ms, Select is pressed about a second after each menu visit begins.
        if (++menuFrames >= MenuFrames) {
            menuFrames = 0;
            screens->mainMenu.item = 0;
            heldKeys.Press(Key::Select);
            ++games;
        }
        TarvolinApp::DrawFrame(screen);
        if (!menuSeen) {
            menuSeen = true;
            startupMs = MillisecondsSince(started);
        }
        return;
    }
    TarvolinApp::DrawFrame(screen);
}

void SessionApp::HandleInput(SDL_Surface* screen)
{
    if (state != Playing && state != GameOverScreen) {
        TarvolinApp::HandleInput(screen);
        return;
    }
    // Serve, and leave after a game over, as a player would.
    Uint8* keyStates = SDL_GetKeyState(nullptr);
    const bool waiting =
        playField.State() == PlayState::Ready || playField.State() == PlayState::GameOver;
    keyStates[Key::Select] = waiting ? 1 : 0;
    TarvolinApp::HandleInput(screen);
    // Cleared right away, so the forced press lasts only this one input pass.
    keyStates[Key::Select] = 0;

    if (playField.LevelNumber() > highestLevel)
        highestLevel = playField.LevelNumber();
    // Only Playing and GameOverScreen frames reach this point, so menu and loading time are not
    // counted.
    if (++playedFrames >= playFrames)
        Quit();
}

void SessionApp::RefreshKeys()
{
    heldKeys.Apply();
    TarvolinApp::RefreshKeys();
}
