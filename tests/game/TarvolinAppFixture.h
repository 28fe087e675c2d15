// The game's application object driven in-process on the headless screen,
// with its whole data folder written by the test into a temporary working
// folder, and helpers that let a test read like a script:
//
//     Load();                  // loading screen, then the main menu
//     Press(KeyDown);
//     Frame();
//     EXPECT_EQ(1, app->mainMenuItem);
//
// Press holds a key for the next frame and pushes an event that releases it,
// so the menus' waiting form of IsKeyDown returns at once; Hold holds a key
// without a release event (for the plain form, as the A+B chord reads it).
#pragma once

#include "TarvolinApp.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// Publishes the application's members and counts the loading screen's flips.
class TestTarvolinApp : public TarvolinApp {
public:
    using SDLApp::quit;
    using TarvolinApp::arrow;
    using TarvolinApp::browsedTrack;
    using TarvolinApp::computerPlayer;
    using TarvolinApp::fxVolume;
    using TarvolinApp::gameOverSound;
    using TarvolinApp::mainMenuItem;
    using TarvolinApp::menuFont;
    using TarvolinApp::music;
    using TarvolinApp::musicIndex;
    using TarvolinApp::musicMode;
    using TarvolinApp::musicVolume;
    using TarvolinApp::optionsItem;
    using TarvolinApp::playField;
    using TarvolinApp::playMusic;
    using TarvolinApp::skinIndex;
    using TarvolinApp::skinName;
    using TarvolinApp::skins;
    using TarvolinApp::speed;
    using TarvolinApp::state;
    using TarvolinApp::textFont;
    using TarvolinApp::titleFont;
    using TarvolinApp::trackDelay;

    void FlipScreen() override;
    // Releases the key that a test's release event names.
    void HandleEvent(const SDL_Event& event) override;
    void UseKeyStates();

    int flips = 0;
};

class TarvolinAppTest : public testing::Test {
protected:
    static constexpr int KeyReturn = 13;
    static constexpr int KeySpace = 32;
    static constexpr int KeyA = 97;
    static constexpr int KeyB = 98;
    static constexpr int KeyUp = 273;
    static constexpr int KeyDown = 274;
    static constexpr int KeyRight = 275;
    static constexpr int KeyLeft = 276;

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
    // pictures, the arrow, three tracks and "data/levels/level1.txt".
    void WriteData();
    // A skin folder under "data/images/".
    void WriteSkin(const std::string& name);
    // A level with one row of bricks, under "data/levels/".
    void WriteLevel(const std::string& fileName, const std::string& name);
    void WriteSettings(const std::string& text);
    std::string ReadSettings() const;
    bool SettingsExist() const;
    void Remove(const std::string& name);

    // Builds the application with the program's arguments and initialises it
    // (SDL, mixer, screen, settings, skin list).
    void Start(std::initializer_list<std::string> args = {});
    // Start, then the loading screen and the empty frame after it.
    void Load(std::initializer_list<std::string> args = {});
    // One frame as the main loop runs it (clear, draw, input); keys pressed
    // or held for it are released afterwards.
    void Frame(int times = 1);
    void Press(int key);
    void Hold(int key);
    // From the main menu into the options menu, on that row.
    void OpenOptions(int row = 0);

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
    void ReleaseKeys();

    std::vector<std::string> arguments;
    std::vector<char*> argv;
};
