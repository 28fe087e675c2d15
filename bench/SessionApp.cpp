#include "SessionApp.h"

namespace {

constexpr int KeySelect = 32;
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
        loadingMs = MillisecondsSince(loading);
        return;
    }
    if (state == MainMenu) {
        if (++menuFrames >= MenuFrames) {
            menuFrames = 0;
            mainMenuItem = 0;
            Press(KeySelect);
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
    if (state != Playing) {
        TarvolinApp::HandleInput(screen);
        return;
    }
    // Serve, and leave after a game over, as a player would.
    Uint8* keyStates = SDL_GetKeyState(nullptr);
    const bool waiting =
        playField.playState == PlayState::Ready || playField.playState == PlayState::GameOver;
    keyStates[KeySelect] = waiting ? 1 : 0;
    TarvolinApp::HandleInput(screen);
    keyStates[KeySelect] = 0;

    if (playField.levelNumber > highestLevel)
        highestLevel = playField.levelNumber;
    if (++playedFrames >= playFrames)
        Quit();
}

void SessionApp::HandleEvent(const SDL_Event& event)
{
    if (event.type == SDL_USEREVENT) {
        if (event.user.code >= 0 && event.user.code < SDLK_LAST)
            SDL_GetKeyState(nullptr)[event.user.code] = 0;
        return;
    }
    TarvolinApp::HandleEvent(event);
}

void SessionApp::Press(int key)
{
    SDL_GetKeyState(nullptr)[key] = 1;
    SDL_Event release{};
    release.type = SDL_USEREVENT;
    release.user.code = key;
    SDL_PushEvent(&release);
}
