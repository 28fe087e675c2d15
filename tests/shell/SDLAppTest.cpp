/*
 * Tests SDLApp's main loop, its input helpers, its option parsing and its single-instance rule
 * through ScriptedApp, a subclass whose hooks count their calls and whose DrawFrame runs a script
 * set by each test. Each fixture test initialises the application and clears SDL's process-wide
 * key-state array. It then installs an onFrame script that pushes events or calls Quit on chosen
 * frames, runs the loop, and checks the counters. The hooks count only after the base class's quit
 * flag is set, which shows how much of the final frame still runs. Tests outside the fixture build
 * their own applications, because a second live SDLApp ends the process.
 */
#include "SDLApp.h"

#include "BuildVariant.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <mikmod.h>

#include <functional>
#include <thread>

namespace {

// An application whose frames a test scripts: `onFrame` runs in DrawFrame
// with the frame's number, and the test sees what each hook did.
class ScriptedApp : public SDLApp {
public:
    std::function<void(int)> onFrame;
    int frames = 0;
    // Counted only once quit is set, as flipsAfterQuit is; a value of 1 means the hook ran exactly
    // once in the frame that ended the loop.
    int inputsAfterQuit = 0;
    int flipsAfterQuit = 0;
    int exits = 0;
    std::thread::id musicThread;
    // Records the frame about to be drawn: frames counts finished DrawFrame calls, so a notice
    // delivered after frame 2 has drawn yields 3.
    int musicFinishedFrame = -1;
    float firstSecondFps = -1;

    void DrawFrame(SDL_Surface*) override
    {
        ++frames;
        if (onFrame)
            onFrame(frames);
    }
    void HandleInput(SDL_Surface*) override
    {
        if (quit)
            ++inputsAfterQuit;
    }
    void FlipScreen() override
    {
        // The base flip still runs, so the counting does not replace the real screen update.
        SDLApp::FlipScreen();
        if (quit)
            ++flipsAfterQuit;
    }
    // Replaces the base exit, so the test can count calls and the process keeps running.
    void ExitApp() override { ++exits; }
    void OnMusicFinished() override
    {
        musicThread = std::this_thread::get_id();
        musicFinishedFrame = frames + 1;
    }

    float Fps() const { return fps; }
    Uint8* Keys() { return keys; }
    // Points keys at SDL's own array, so tests can write key states through Keys().
    void UseKeys() { keys = SDL_GetKeyState(nullptr); }
    // Registers "level" so ParseArguments has an option to recognise.
    void SetupOptions() override { options.RegisterValue("level"); }
};

void PushEvent(Uint8 type, SDLKey key = SDLK_UNKNOWN)
{
    // Zero-initialised, so fields the caller does not set stay 0; the key matters only for key
    // events.
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

class SDLAppTest : public testing::Test {
protected:
    void SetUp() override
    {
        app.Initialize();
        Uint8* keys = SDL_GetKeyState(nullptr);
        // SDL's array outlives each application, so keys set by an earlier test are cleared here.
        for (int key = 0; key < SDLK_LAST; ++key)
            keys[key] = 0;
    }
    ScriptedApp app;
};

} // namespace

TEST_F(SDLAppTest, QuitEventEndsTheLoopAfterThatFrame)
{
    app.onFrame = [](int frame) {
        if (frame == 3)
            PushEvent(SDL_QUIT);
    };
    app.Run();
    // The event arrives at the start of frame 4, which still runs to its end.
    EXPECT_EQ(4, app.frames);
    EXPECT_EQ(1, app.inputsAfterQuit);
    EXPECT_EQ(1, app.flipsAfterQuit);
    EXPECT_EQ(1, app.exits);
}

TEST_F(SDLAppTest, EscapeEndsTheLoop)
{
    app.onFrame = [](int frame) {
        if (frame == 2) {
            // Both the key state and the event are set, since the loop may read either one.
            SDL_GetKeyState(nullptr)[SDLK_ESCAPE] = 1;
            PushEvent(SDL_KEYDOWN, SDLK_ESCAPE);
        }
    };
    app.Run();
    EXPECT_EQ(3, app.frames);
}

TEST_F(SDLAppTest, OtherKeysDoNotQuit)
{
    app.onFrame = [this](int frame) {
        if (frame == 2) {
            SDL_GetKeyState(nullptr)[SDLK_SPACE] = 1;
            PushEvent(SDL_KEYDOWN, SDLK_SPACE);
        }
        // Ends the run; frames 3 to 5 show that the space key alone did not stop it.
        if (frame == 5)
            app.Quit();
    };
    app.Run();
    EXPECT_EQ(5, app.frames);
}

TEST_F(SDLAppTest, QuitFromAHookFinishesTheFrame)
{
    app.onFrame = [this](int) { app.Quit(); };
    app.Run();
    EXPECT_EQ(1, app.frames);
    EXPECT_EQ(1, app.inputsAfterQuit);
    EXPECT_EQ(1, app.flipsAfterQuit);
}

TEST_F(SDLAppTest, MusicFinishedRunsOnTheMainThreadAtTheNextFrame)
{
    app.onFrame = [this](int frame) {
        if (frame == 2)
            std::thread(SDLApp::NotifyMusicFinished).join();
        if (frame == 4)
            app.Quit();
    };
    app.Run();
    EXPECT_EQ(std::this_thread::get_id(), app.musicThread);
    EXPECT_EQ(3, app.musicFinishedFrame);
}

// SDL_mixer plays the music (tracker modules) through libmikmod and switches
// on its high-quality mixer, which costs the console's processor more than
// it can spare: the console's shell switches to the standard mixer once the
// mixer is open. The desktop keeps SDL_mixer's choice. Either way the music
// stays 16-bit stereo from libmikmod's software mixer.
TEST_F(SDLAppTest, ModulesMixWithTheStandardMixerOnTheConsoleOnly)
{
    // The libmikmod that SDL_mixer brought into the process.
    const auto* mode = static_cast<const UWORD*>(dlsym(RTLD_DEFAULT, "md_mode"));
    // dlsym with RTLD_DEFAULT searches the libraries already loaded, so this finds the mixer's
    // libmikmod without linking to it.
    ASSERT_NE(nullptr, mode) << "no libmikmod in the process";
    // High-quality mixing is on exactly when the build is not the console one.
    EXPECT_EQ(!ConsoleBuild, (*mode & DMODE_HQMIXER) != 0) << std::hex << *mode;
    const UWORD output = DMODE_16BITS | DMODE_STEREO | DMODE_SOFT_MUSIC;
    // All three bits must be set, whatever else the mode holds.
    EXPECT_EQ(output, *mode & output) << std::hex << *mode;
}

TEST_F(SDLAppTest, IsKeyDownReadsTheKeyStates)
{
    // The key pointer starts empty, so IsKeyDown answers false instead of reading.
    EXPECT_FALSE(app.IsKeyDown(SDLK_SPACE)) << "no key-state array before the first frame";
    app.UseKeys();
    app.Keys()[SDLK_SPACE] = 1;
    EXPECT_TRUE(app.IsKeyDown(SDLK_SPACE));
    EXPECT_FALSE(app.IsKeyDown(SDLK_a));
    // Indexes outside the array's range, at either end, report false.
    EXPECT_FALSE(app.IsKeyDown(-1));
    EXPECT_FALSE(app.IsKeyDown(SDLK_LAST));
}

namespace {

// Releases the held key when it sees an event, as a key-up would.
class ReleasingApp : public ScriptedApp {
public:
    int events = 0;
    void HandleEvent(const SDL_Event& event) override
    {
        ++events;
        // Clears the state before the base handling, as a key-up would leave it.
        SDL_GetKeyState(nullptr)[SDLK_SPACE] = 0;
        ScriptedApp::HandleEvent(event);
    }
};

} // namespace

TEST(SDLAppWaitTest, WaitingFormReturnsOnceTheKeyIsReleased)
{
    ReleasingApp app;
    app.Initialize();
    app.UseKeys();
    app.Keys()[SDLK_SPACE] = 1;
    PushEvent(SDL_KEYUP, SDLK_SPACE);
    // The true second argument makes IsKeyDown wait; the test expects it to handle the one pushed
    // event, see the key released and return.
    EXPECT_TRUE(app.IsKeyDown(SDLK_SPACE, true));
    EXPECT_EQ(1, app.events);
    EXPECT_EQ(0, app.Keys()[SDLK_SPACE]);
}

TEST(SDLAppOptionsTest, OptionsNeedArgumentsBesidesTheProgramName)
{
    const struct {
        std::vector<const char*> args;
        bool has;
        const char* value;
    } cases[] = {
        {{"tarvolin"}, false, nullptr},
        {{"tarvolin", "--level=test.lvl"}, true, "test.lvl"},
        {{"tarvolin", "--level", "level3.txt"}, true, "level3.txt"},
        {{"tarvolin", "--other"}, false, nullptr},
    };
    for (const auto& c : cases) {
        ScriptedApp app;
        std::vector<char*> argv;
        for (const char* arg : c.args)
            argv.push_back(const_cast<char*>(arg));
        // argv has no terminating null pointer; argc alone bounds it.
        app.ParseArguments(static_cast<int>(argv.size()), argv.data());
        // The streamed size labels which case failed.
        EXPECT_EQ(c.has, app.HasOption("level")) << c.args.size();
        if (c.value)
            EXPECT_STREQ(c.value, app.GetOption("level"));
        else
            EXPECT_EQ(nullptr, app.GetOption("level"));
    }
}

TEST(SDLAppDeathTest, ASecondApplicationEndsTheProcessWithStatusTwo)
{
    // The death test runs the block in a child process, so the exit with status 2 and the message
    // on standard error do not end the test program.
    EXPECT_EXIT(
        {
            ScriptedApp first;
            ScriptedApp second;
        },
        testing::ExitedWithCode(2), "SDLApp already exists\n");
}

TEST(SDLAppInstanceTest, InstanceFollowsTheLiveApplication)
{
    // No application lives between tests, so the instance pointer starts empty and is empty again
    // after the scope.
    EXPECT_EQ(nullptr, SDLApp::Instance());
    {
        ScriptedApp app;
        EXPECT_EQ(&app, SDLApp::Instance());
    }
    EXPECT_EQ(nullptr, SDLApp::Instance());
}
