// The game's application object driven in-process on the headless screen,
// with its whole data folder written by the test into a temporary working
// folder, and helpers that let a test read like a script:
//
//     Load();                  // loading screen, then the main menu
//     Press(Key::Down);
//     Frame();
//     EXPECT_EQ(1, app->mainMenuItem);
//
// Each frame is the program's own (SDLApp::RunFrame), followed by the rest of
// its 16 ms on the simulated clock, so waits inside a frame take no real
// time. Keys are held as a person holds them: Press taps a key for one frame,
// Hold keeps keys down for as many frames as the test says; a menu waiting
// for a release sees it once the key's frames have passed.
#pragma once

#include "ConsoleKeys.h"
#include "HeldKeys.h"
#include "PlayFieldProbe.h"
#include "TarvolinApp.h"
#include "TempDir.h"
#include "screens/Screens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Publishes the application's members and what its screens keep between
// visits, records every flip and lets the fixture see each fresh read of the
// keys.
class TestTarvolinApp : public TarvolinApp {
public:
    // The row of the loading screen's progress blocks.
    static constexpr int ProgressY = 215;
    // What a flip showed: when, and the loading screen's progress row.
    struct Flip {
        Uint32 ticks;
        std::vector<Uint32> progressRow;
    };

    using SDLApp::quit;
    using SDLApp::RunFrame;
    using TarvolinApp::arrow;
    using TarvolinApp::ballSpeed;
    using TarvolinApp::computerPlayer;
    using TarvolinApp::ExitApp;
    using TarvolinApp::fxVolume;
    using TarvolinApp::gameOverSound;
    using TarvolinApp::levelSetIndex;
    using TarvolinApp::levelSetName;
    using TarvolinApp::levelSets;
    using TarvolinApp::menuFont;
    using TarvolinApp::music;
    using TarvolinApp::musicIndex;
    using TarvolinApp::musicMode;
    using TarvolinApp::musicVolume;
    using TarvolinApp::paddleSpeed;
    using TarvolinApp::playField;
    using TarvolinApp::playMusic;
    using TarvolinApp::scores;
    using TarvolinApp::skinIndex;
    using TarvolinApp::skinName;
    using TarvolinApp::skins;
    using TarvolinApp::speed;
    using TarvolinApp::state;
    using TarvolinApp::textFont;
    using TarvolinApp::titleFont;

    Sint32& mainMenuItem = screens->mainMenu.item;
    Sint32& optionsItem = screens->options.item;
    Sint32& browsedTrack = screens->options.browsedTrack;
    Sint32& trackDelay = screens->options.trackDelay;
    NameEntry& nameEntry = screens->nameEntry.entry;
    std::string OptionsValue(int row) const { return screens->options.Value(row); }
    int MainMenuRowOf(Outcome choice) const { return screens->mainMenu.RowOf(choice); }
    std::string LevelSetNoticeReason() const { return screens->levelSetNotice.Reason(); }

    void FlipScreen() override;
    // The game's picture, which every hook draws into.
    SDL_Surface* Screen() const { return screen; }
    // Time passes while the game polls the keys; the fixture lets go of keys
    // whose frames are over.
    void RefreshKeys() override;
    void UseKeyStates();

    std::vector<Flip> flips;
    std::function<void()> onRefreshKeys;
};

class TarvolinAppTest : public testing::Test {
protected:
    // Colours of the fixture's own pictures.
    static constexpr Uint32 LoadingColor = 0x204080;
    static constexpr Uint32 ProgressColor = 0xFFC000;
    static constexpr Uint32 ArrowColor = 0xFF0000;
    static constexpr int ArrowSize = 10;
    static constexpr int ProgressSize = 12;
    // The music folder's tracks (in the order the folder lists them, which
    // the test does not know).
    static const std::vector<std::string> TrackNames;

    void SetUp() override;
    void TearDown() override;

    // The default skin, the shot image, fonts, sounds, the loading screen's
    // pictures, the arrow, three tracks and "data/levels/level1.txt". A test
    // of the shipped data puts that in place instead.
    virtual void WriteData();
    // A skin folder under "data/images/".
    void WriteSkin(const std::string& name);
    // A level with one row of bricks, under "data/levels/".
    void WriteLevel(const std::string& fileName, const std::string& name);
    // The same level as the player's set's file, "level<number>.txt"; the
    // set's folder is made when needed. The player's sets lie in the test's
    // folder (XDG_DATA_HOME points there).
    void WriteSetLevel(const std::string& set, int number, const std::string& name);
    // The folder of the player's set of that name.
    std::filesystem::path SetFolder(const std::string& set) const;
    void WriteSettings(const std::string& text);
    std::string ReadSettings() const;
    bool SettingsExist() const;
    void Remove(const std::string& name);

    // Builds the application with the program's arguments and initialises it
    // (SDL, mixer, screen, settings, skin list).
    void Start(std::initializer_list<std::string> args = {});
    // Start, then the loading screen and the empty frame after it.
    void Load(std::initializer_list<std::string> args = {});
    // Frames as the main loop runs them, each followed by the rest of its
    // 16 ms on the simulated clock.
    void Frame(int times = 1);
    // Taps a key for the next frame.
    void Press(int key);
    // Holds the keys down for that many frames from the next one on.
    void Hold(std::initializer_list<int> keys, int frames);
    // The mouse moved to a point of the game's picture (the headless window
    // shows it at its own size).
    void MovePointer(int x, int y);
    // A mouse button pressed at a point and let go there after that many
    // frames, as a person clicks.
    void Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT, int frames = HeldKeys::TapFrames);
    // One notch of the wheel at a point: up or down.
    void TurnWheel(int x, int y, bool up);
    // From the main menu into the options menu, on that row.
    void OpenOptions(int row = 0);
    // From the main menu into a game of level 1, its ball waiting for the
    // start key.
    void StartGame();
    // The play field's fields, for what its accessors do not reach.
    PlayFieldProbe FieldProbe() const { return PlayFieldProbe(app->playField); }

    // A text as a screen draws it.
    struct TextAt {
        SDLFont& font;
        int x;
        int y;
        const char* text;
    };
    // Success when the region of the screen shows exactly these texts on
    // black, pixel for pixel, and nothing else.
    testing::AssertionResult Shows(SDL_Rect region, std::initializer_list<TextAt> texts) const;

    Uint32 Pixel(int x, int y) const;
    // True when some pixel of the rectangle is not black.
    bool Drawn(int x, int y, int w, int h) const;
    // A screenshot into the test program's working folder, for a look.
    void SaveShot(const std::string& name) const;
    // The index of the track made from that file.
    int TrackIndex(const std::string& fileName) const;

    std::filesystem::path startFolder;
    TempDir dir;
    std::unique_ptr<TestTarvolinApp> app;
    SDL_Surface* screen = nullptr;

private:
    // Lets go of a clicked button once its frames are over.
    void ReleaseButton();

    HeldKeys heldKeys;
    // The button held by Click, and when it is let go; none when 0.
    SDL_Event buttonRelease{};
    Uint32 buttonReleaseAt = 0;
    // XDG_DATA_HOME before the test set it; null when it was unset.
    std::unique_ptr<std::string> dataHomeBefore;
    std::vector<std::string> arguments;
    std::vector<char*> argv;
};
