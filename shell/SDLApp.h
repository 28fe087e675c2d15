// The application shell: one object that owns the SDL screen, runs the single
// main loop, turns console buttons into key states, dispatches SDL events and
// measures the frame rate.
//
// It knows nothing of the game. An application derives from it and fills in
// the virtual hooks; the program entry builds it, calls ParseArguments,
// Initialize and Run, and catches start-up errors thrown as plain text. Only
// one SDLApp may exist at a time.
//
// Hooks always get `screen`, the game's 320 x 240, 16-bit picture. The build
// chooses a variant (SDLAppConsole.cpp or SDLAppDesktop.cpp): on the console
// `screen` is the display itself; on the desktop it is shown enlarged in a
// window or on the full screen at each flip, and pads and the mouse act as the
// console's controls too. The game never knows which variant it runs on.
#pragma once

#include "OptionParser.h"

class ConfigFile;

#include <SDL.h>

#include <atomic>
#include <bitset>
#include <string>

class SDLApp {
public:
    // Ends the process with status 2 when another SDLApp exists.
    SDLApp();

    virtual void SetupOptions();
    // Called by ParseArguments once the command line has been read; the
    // arguments are those ParseArguments was given.
    virtual void OptionsParsed(int argc, char** argv);
    virtual void InitSDL();
    virtual void InitApp();
    virtual void ExitApp();
    // Called by the program entry when an error thrown as text (at start-up,
    // as a rule) ends the program.
    virtual void StartFailed(const char* text);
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
    // Called by the play field when the level after the one cleared does not
    // exist: the last level is cleared.
    virtual void OnLastLevelCleared();

    SDLApp(const SDLApp&) = delete;
    SDLApp& operator=(const SDLApp&) = delete;

    // Reads the command line. The desktop's own options (--window,
    // --fullscreen, --scale, --help) are read here too; --help prints the
    // usage and asks the program to stop (QuitRequested). On the desktop an
    // argument that is not understood is named on standard error with the
    // usage, and the program is asked to stop (BadCommandLine). A bad value
    // is thrown as text. The shell's option --fps shows the frame rate.
    void ParseArguments(int argc, char** argv);
    void Initialize();
    void Run();
    bool QuitRequested() const { return quit; }
    bool BadCommandLine() const { return badCommandLine; }

    // True while the key is held. With waitForRelease the call blocks until
    // the key is let go (events are still handled), so one press acts once.
    bool IsKeyDown(int key, bool waitForRelease = false);
    // Holds or lets go of a key for the program itself, as a player's finger
    // would: the level check's computer player serves with the start key.
    // A key held so reads down until let go, whatever the controls say.
    void HoldKey(int key, bool held);
    // Reads the controls afresh. The key states are otherwise taken once at
    // the start of a frame; code that waits inside a frame calls this before
    // asking for keys again, so a key let go during the wait reads released.
    virtual void RefreshKeys();
    bool HasOption(const char* name);
    const char* GetOption(const char* name);
    void Quit();
    // Ends the run after this frame as a failure: the program entry reports
    // the text and ends with a status that is not 0.
    void Fail(const char* text);
    const char* Failure() const { return failure; }
    // Adds the shell's own kept settings to the game's settings, after the
    // game's keys: on the desktop the window or full screen ("Fullscreen")
    // and the window's factor ("Scale"), each only as the player chose it,
    // in this run or an earlier one; nothing on the console.
    void KeepShellSettings(ConfigFile& config) const;
    // The picture column (0 to 319) of the mouse pointer's last move over the
    // game, or -1 when there is no pointer or it has not moved yet.
    int PointerX() const;
    // Shows or hides the mouse pointer over the game (nothing on the
    // console, which has none).
    void ShowPointer(bool shown);
    // Whether the mouse's buttons act as controls, the left one as SELECT
    // and the right one as A (the default), or are left to the screen, which
    // reads each click at its place from the events (menus). The events'
    // mouse places are always the game's picture coordinates.
    void SetButtonsAsControls(bool asControls);

    // Whether the game shows the measured frame rate: from the start on the
    // console; on the desktop when asked for with --fps, and switched with
    // the F key.
    bool frameRateShown;

    // True for the desktop build, false for the console's: the game's
    // words name the keys of the one it runs on.
    static bool DesktopEdition();

    static SDLApp* Instance();
    // The surface the game draws into (`screen`) of the one SDLApp; null
    // without one or before its video has started. Pictures are converted to
    // its format: on the desktop the display's may differ.
    static SDL_Surface* Screen();
    // Readies the folders before anything is read or written: on the desktop
    // finds the data and changes to its folder, and chooses where written
    // files go (RunFolder). Empty on success, otherwise the text to report.
    // On the console the working folder stays as it is.
    static std::string PrepareFolders();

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
    // What the build's variant adds to the shell: the desktop's window, pad
    // and mouse; nothing on the console.
    struct Platform;

    void OpenPlatform();
    void ClosePlatform();
    // The console shows the frame rate at all times; a desktop only on
    // request.
    static bool FrameRateShownAtStart();
    void RegisterPlatformOptions();
    void ApplyPlatformOptions();
    // Once the loop has ended: keeps a display choice made in this run (an
    // option, or a switch with F11) in the settings file.
    void SavePlatformSettings();
    // Takes what a variant reads from events (window switches, pad, mouse);
    // every event passes here before HandleEvent, which is given the result:
    // the event with the mouse's place in the game's picture.
    SDL_Event TranslateEvent(const SDL_Event& event);
    // The key states of this moment: SDL's with the console's buttons, or on
    // the desktop with the pad's and the mouse's controls.
    Uint8* ReadControls();

    Platform* platform = nullptr;
    std::bitset<SDLK_LAST> keysHeldByProgram;
    const char* failure = nullptr;
    bool badCommandLine = false;

    static SDLApp* instance;
    static std::atomic<bool> musicFinished;
};
