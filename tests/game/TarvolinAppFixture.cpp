/*
 * Writes the game's whole data folder into a temporary working folder, points XDG_DATA_HOME into
 * it and builds the application from a made-up argument list, so each test runs the real program
 * in-process. Time runs on a simulated clock: Frame runs one RunFrame and then advances the clock
 * to fill the frame's 16 ms, and the hook run on each fresh key read adds a millisecond, applies
 * the held keys and lets go of a clicked button once its time has come. Mouse input is pushed into
 * SDL's event queue for the game to read on its next frame. Shows, Pixel and Drawn read the cached
 * screen surface pixel by pixel. Start must run before any frame or input helper, since they use
 * app; TearDown destroys app before closing the mixer and SDL.
 */
#include "TarvolinAppFixture.h"

#include "LevelFormat.h"
#include "MediaFiles.h"
#include "PlayFieldMedia.h"
#include "SimulatedClock.h"

#include <SDL_mixer.h>

#include <cstdlib>

namespace {

// The clock's start, in seconds since the epoch; the play field seeds its
// random start directions from it.
constexpr time_t ClockStart = 1000;
// Each fresh read of the keys inside a frame takes this long.
constexpr Uint32 KeyPollMilliseconds = 1;
// XDG_DATA_HOME of the tests, and the player's sets in it.
const std::string DataHome = "user-data";
// Relative to the test's folder, like every path given to dir.Write; SetUp points XDG_DATA_HOME at
// dir.File(DataHome), so files written under this path land in the folder that variable names.
const std::string SetsFolder = DataHome + "/tarvolin/sets/";

// A level with one row of bricks of every breakable kind.
std::string OneRowLevel(const std::string& name)
{
    LevelGrid grid;
    // Row 2 gets kinds 1 to 9 and then starts over: column 0 gets 1, column 8 gets 9, column 9
    // gets 1 again.
    for (int column = 0; column < LevelColumns; ++column)
        grid.cells[2][column].brick = 1 + column % 9;
    grid.name = name;
    return FormatLevel(grid);
}

} // namespace

// The folder's listing order is not known, so tests look a track's index up with TrackIndex
// instead of assuming it.
const std::vector<std::string> TarvolinAppTest::TrackNames = {"one.wav", "two.wav", "three.wav"};

void TestTarvolinApp::FlipScreen()
{
    // The ticks are taken before the real flip, and the whole row at ProgressY is copied, so a
    // test can later check which progress blocks each loading frame showed even though the screen
    // has been redrawn since.
    Flip flip{SDL_GetTicks(), {}};
    for (int x = 0; x < screen->w; ++x)
        flip.progressRow.push_back(ColorAt(screen, x, ProgressY));
    flips.push_back(std::move(flip));
    // The recording only adds to the real flip and does not replace it.
    TarvolinApp::FlipScreen();
}

void TestTarvolinApp::RefreshKeys()
{
    // The hook runs before the base read, so keys it presses or lets go are the ones the game sees
    // in that very read.
    if (onRefreshKeys)
        onRefreshKeys();
    TarvolinApp::RefreshKeys();
}

void TestTarvolinApp::UseKeyStates()
{
    // Binds keys to SDL's key-state array; Start calls this only after Initialize, once SDL is
    // running.
    keys = SDL_GetKeyState(nullptr);
}

void TarvolinAppTest::SetUp()
{
    // Every test starts at the same time, so the play field's random start directions are the same
    // in each run.
    SimulatedClock::Reset(ClockStart);
    // Taken before dir.Enter changes the working folder; SaveShot writes its pictures there.
    startFolder = std::filesystem::current_path();
    dir.Enter();
    // A null dataHomeBefore means the variable was unset, which TearDown needs to tell apart from
    // an empty value.
    if (const char* before = std::getenv("XDG_DATA_HOME"))
        dataHomeBefore = std::make_unique<std::string>(before);
    setenv("XDG_DATA_HOME", dir.File(DataHome).c_str(), 1);
    // Virtual, so a derived fixture can put other data in place before any test starts the
    // application.
    WriteData();
}

void TarvolinAppTest::TearDown()
{
    // Fonts, surfaces, samples and tracks go before the mixer and SDL do.
    app.reset();
    // The mixer is closed before SDL as a whole is shut down.
    Mix_CloseAudio();
    SDL_Quit();
    // No key stays held into the next test.
    heldKeys.ReleaseAll();
    if (dataHomeBefore)
        setenv("XDG_DATA_HOME", dataHomeBefore->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

void TarvolinAppTest::WriteData()
{
    const std::string root = dir.Path().string();
    PlayFieldMedia::WriteAll(root);
    // Written at the size of the game's 320 by 240 picture.
    WriteSolidBmp(root + "/data/images/loading.png", 320, 240, LoadingColor);
    WriteSolidBmp(root + "/data/images/progress.png", ProgressSize, ProgressSize, ProgressColor);
    WriteSolidBmp(root + "/data/images/arrow.png", ArrowSize, ArrowSize, ArrowColor);
    // Long enough to be still playing when a test looks right after a change.
    WriteWav(root + "/data/sounds/gameover.wav", 2000);
    std::filesystem::create_directories(root + "/data/music");
    for (const std::string& track : TrackNames)
        WriteWav(root + "/data/music/" + track, 3000);
    // The default first level, with an empty name.
    WriteLevel("level1.txt", "");
}

void TarvolinAppTest::WriteSkin(const std::string& name)
{
    // dir.File gives the path inside the test's folder, so the skin is written there whatever the
    // working folder.
    PlayFieldMedia::WriteSkin(dir.File("data/images/" + name));
}

void TarvolinAppTest::WriteLevel(const std::string& fileName, const std::string& name)
{
    dir.Write("data/levels/" + fileName, OneRowLevel(name));
}

void TarvolinAppTest::WriteSetLevel(const std::string& set, int number, const std::string& name)
{
    // For example WriteSetLevel("mine", 2, "x") writes "user-data/tarvolin/sets/mine/level2.txt"
    // inside the test's folder.
    dir.Write(SetsFolder + set + "/level" + std::to_string(number) + ".txt", OneRowLevel(name));
}

std::filesystem::path TarvolinAppTest::SetFolder(const std::string& set) const
{
    return dir.File(SetsFolder + set);
}

void TarvolinAppTest::WriteSettings(const std::string& text)
{
    dir.Write("tarvolin.cfg", text);
}

std::string TarvolinAppTest::ReadSettings() const
{
    return TempDir::Read(dir.File("tarvolin.cfg"));
}

bool TarvolinAppTest::SettingsExist() const
{
    return std::filesystem::exists(dir.File("tarvolin.cfg"));
}

void TarvolinAppTest::Remove(const std::string& name)
{
    // remove_all also takes a folder's contents; a name that does not exist is no error.
    std::filesystem::remove_all(dir.File(name));
}

void TarvolinAppTest::Start(std::initializer_list<std::string> args)
{
    // arguments is a member because argv holds pointers into its strings, which must outlive
    // ParseArguments and must not move after argv is filled.
    arguments = {"tarvolin"};
    arguments.insert(arguments.end(), args);
    argv.clear();
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // A null after the last argument, as in a C main's argv; Start({"--level=mine.lvl"}) gives
    // argc 2 and argv "tarvolin", "--level=mine.lvl", null.
    argv.push_back(nullptr);

    app = std::make_unique<TestTarvolinApp>();
    // Captures this; the fixture outlives the application because TearDown resets app before
    // anything else goes. Each key read costs 1 ms, so polling inside a frame moves the clock and
    // held keys and a clicked button are let go when their time has passed.
    app->onRefreshKeys = [this] {
        SimulatedClock::Advance(KeyPollMilliseconds);
        heldKeys.Apply();
        ReleaseButton();
    };
    // The count leaves out the trailing null.
    app->ParseArguments(static_cast<int>(arguments.size()), argv.data());
    app->Initialize();
    // After Initialize, because SDL must be running for its key-state array to exist.
    app->UseKeyStates();
    heldKeys.ReleaseAll();
    // Cached for Pixel, Drawn, Shows and SaveShot.
    screen = app->Screen();
}

void TarvolinAppTest::Load(std::initializer_list<std::string> args)
{
    Start(args);
    Frame(2);
}

void TarvolinAppTest::Frame(int times)
{
    for (int i = 0; i < times; ++i) {
        const Uint32 start = SimulatedClock::Now();
        // Applied before RunFrame, so a key pressed for "the next frame" is down during this one.
        heldKeys.Apply();
        ReleaseButton();
        app->RunFrame();
        // The main loop's pacing: a quick frame waits for the rest of 16 ms.
        const Uint32 passed = SimulatedClock::Now() - start;
        if (passed < HeldKeys::FrameMilliseconds)
            SimulatedClock::Advance(HeldKeys::FrameMilliseconds - passed);
    }
}

void TarvolinAppTest::Press(int key)
{
    heldKeys.Press(key);
}

void TarvolinAppTest::Hold(std::initializer_list<int> keys, int frames)
{
    heldKeys.Hold(keys, frames);
}

void TarvolinAppTest::MovePointer(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    // The event's coordinates are Uint16 fields in SDL 1.2, hence the casts.
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    SDL_PushEvent(&event);
}

void TarvolinAppTest::Click(int x, int y, Uint8 button, int frames)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = button;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    // The matching release is kept and pushed by ReleaseButton later; with frames 2 and the clock
    // at 5000, it goes out at the first check at 5032 or after.
    buttonRelease = event;
    buttonReleaseAt = SimulatedClock::Now() + frames * HeldKeys::FrameMilliseconds;
}

void TarvolinAppTest::TurnWheel(int x, int y, bool up)
{
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    // In SDL 1.2 a wheel notch is a button press and release, so both are pushed at once.
    event.button.button = up ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    SDL_PushEvent(&event);
    event.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&event);
}

void TarvolinAppTest::ReleaseButton()
{
    // A buttonReleaseAt of 0 means no release is pending.
    if (buttonReleaseAt == 0 || SimulatedClock::Now() < buttonReleaseAt)
        return;
    // Cleared before pushing, so each click sends its release once.
    buttonReleaseAt = 0;
    SDL_PushEvent(&buttonRelease);
}

void TarvolinAppTest::OpenOptions(int row)
{
    // Sets the menu's row directly instead of stepping to it with keys.
    app->mainMenuItem = app->MainMenuRowOf(Outcome::Options);
    Press(Key::Select);
    Frame();
    // A failing ASSERT in this helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(TarvolinApp::OptionsMenu, app->state);
    app->optionsItem = row;
}

void TarvolinAppTest::StartGame()
{
    app->mainMenuItem = app->MainMenuRowOf(Outcome::NewGame);
    Press(Key::Select);
    // Three frames: one each for NewGame, StartLevel and Playing.
    Frame(3);
    ASSERT_EQ(TarvolinApp::Playing, app->state);
}

testing::AssertionResult TarvolinAppTest::Shows(SDL_Rect region,
                                                std::initializer_list<TextAt> texts) const
{
    // A copy in the screen's own pixel format, cleared to black, with only the expected texts
    // drawn on it, so both images are compared in the same format.
    SDL_Surface* expected = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    SDL_FillRect(expected, nullptr, 0);
    for (const TextAt& text : texts)
        text.font.DrawText(expected, text.x, text.y, text.text);
    testing::AssertionResult result = testing::AssertionSuccess();
    // The loops stop at the first differing pixel, and pixels outside the region are not compared.
    for (int y = region.y; y < region.y + region.h && result; ++y)
        for (int x = region.x; x < region.x + region.w && result; ++x)
            if (ColorAt(expected, x, y) != Pixel(x, y))
                result = testing::AssertionFailure()
                         << "first difference at (" << x << ", " << y << "): 0x" << std::hex
                         << Pixel(x, y) << " instead of 0x" << ColorAt(expected, x, y);
    SDL_FreeSurface(expected);
    return result;
}

Uint32 TarvolinAppTest::Pixel(int x, int y) const
{
    return ColorAt(screen, x, y);
}

bool TarvolinAppTest::Drawn(int x, int y, int w, int h) const
{
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            if (Pixel(column, row) != 0)
                return true;
    return false;
}

void TarvolinAppTest::SaveShot(const std::string& name) const
{
    // Saved in the folder the test program started in, not in the test's temporary folder.
    SDL_SaveBMP(screen, (startFolder / name).c_str());
}

int TarvolinAppTest::TrackIndex(const std::string& fileName) const
{
    return app->music.IndexOfName(fileName.c_str());
}
