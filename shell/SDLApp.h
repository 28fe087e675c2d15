// The application shell: one object that owns the SDL screen, runs the single
// main loop, turns console buttons into key states, dispatches SDL events and
// measures the frame rate.
//
// It knows nothing of the game. An application derives from it and fills in
// the virtual hooks; the program entry builds it, calls ParseArguments,
// Initialize and Run, and catches start-up errors thrown as plain text. Only
// one SDLApp may exist at a time.
#pragma once

#include "OptionParser.h"

#include <SDL.h>

#include <atomic>

class SDLApp {
public:
    // Ends the process with status 2 when another SDLApp exists.
    SDLApp();

    virtual void SetupOptions();
    virtual void InitSDL();
    virtual void InitApp();
    virtual void ExitApp();
    virtual void ClearScreen();
    virtual void FlipScreen();
    virtual void HandleEvent(const SDL_Event& event);
    virtual void DrawBackground(SDL_Surface* screen);
    virtual void DrawFrame(SDL_Surface* screen);
    virtual void HandleInput(SDL_Surface* screen);
    virtual ~SDLApp();
    // Called on the main thread at the start of the frame after a music track
    // ended (see NotifyMusicFinished).
    virtual void OnMusicFinished();
    virtual void OnLevelCompleted();
    virtual void OnLevelStarted();

    SDLApp(const SDLApp&) = delete;
    SDLApp& operator=(const SDLApp&) = delete;

    void ParseArguments(int argc, char** argv);
    void Initialize();
    void Run();

    // True while the key is held. With waitForRelease the call blocks until
    // the key is let go (events are still handled), so one press acts once.
    bool IsKeyDown(int key, bool waitForRelease = false);
    // Reads the controls afresh. The key states are otherwise taken once at
    // the start of a frame; code that waits inside a frame calls this before
    // asking for keys again, so a key let go during the wait reads released.
    virtual void RefreshKeys();
    bool HasOption(const char* name);
    const char* GetOption(const char* name);
    void Quit();

    static SDLApp* Instance();

    // Records that a music track ended. Safe to call from SDL_mixer's audio
    // thread: the hook itself runs later on the main thread, so music is never
    // started from inside the mixer's callback.
    static void NotifyMusicFinished();

protected:
    // One frame of the main loop, everything but the pacing wait: the music
    // hook, the key states, the events, the clear and RenderFrame. Run calls
    // it; so do the benchmark and the game's tests, so they run the same frame.
    void RunFrame();
    void RenderFrame();
    // Overlays the console's buttons on SDL's key states. Without a register
    // block (the desktop) the keyboard's states are left as they are.
    void MapButtonsToKeys(Uint8* keyStates);

    const SDL_VideoInfo* videoInfo = nullptr;
    SDL_Surface* screen = nullptr;
    Uint32 videoFlags = 0;
    Uint32 fpsTicks = 0;
    Uint32 frameCount;
    Uint8* keys;
    OptionParser options;
    bool quit;
    float fps;

private:
    static SDLApp* instance;
    static std::atomic<bool> musicFinished;
};
