// The game's application object: owns everything that lives for the whole
// run (fonts, the menu arrow, the volume sample, the music list, the skin
// list, the eight settings and the one play field) and runs the top-level
// state machine: loading screen, main menu, options, credits, starting a game
// and play.
//
// The program entry builds exactly one and drives it through the shell's
// hooks. It draws only inside the shell's frame sequence, except for the
// loading screen, which flips its own six frames. Menus read buttons with the
// waiting form of IsKeyDown, so one press acts once, on release.
#pragma once

#include "PlayField.h"
#include "SDLApp.h"
#include "SDLFont.h"
#include "SDLSoundFX.h"
#include "fwSDLImage.h"
#include "fwSDLMusicManager.h"

#include <SDL.h>

#include <string>
#include <vector>

class TarvolinApp : public SDLApp {
public:
    // Values of state. Any other value returns to the main menu.
    enum AppState : Sint32 {
        LoadingScreen = 0, // first frame: loads the resources
        AfterLoading = 1,  // one empty frame
        MainMenu = 2,
        NewGame = 3,    // prepares the play field for a new game
        StartLevel = 4, // the first level, or the one named by "level"
        Playing = 5,
        OptionsMenu = 6,
        CreditsScreen = 7,
        ExitGame = 8,
    };

    // Rows of the options menu, top to bottom.
    enum OptionRow : Sint32 {
        PlayMusicRow,
        MusicVolumeRow,
        SoundVolumeRow,
        MusicModeRow,
        MusicFileRow,
        ComputerPlayerRow,
        SpeedRow,
        SkinRow,
        ExitRow,
    };

    // Setting values of musicMode.
    static constexpr Sint32 LevelMusic = 0; // each level starts the track named like it
    static constexpr Sint32 RandomMusic = 1;
    static constexpr Sint32 SingleSong = 2; // only then can "Music file" be chosen

    TarvolinApp();
    ~TarvolinApp() override;

    void SetupOptions() override;
    // Default settings, the skin list, then the settings file. Ends the
    // process with status 1 when "data/images/" cannot be opened.
    void InitApp() override;
    void DrawFrame(SDL_Surface* screen) override;
    void HandleInput(SDL_Surface* screen) override;
    // Plays the track that just ended again while music is on.
    void OnMusicFinished() override;
    // In level-music mode, starts the track named like the level.
    void OnLevelStarted() override;

    // The loading screen: six frames of progress while the fonts, the arrow,
    // the play field's media, the music list and the sample load. A missing
    // "loading.png" or "progress.png" skips all of it. A missing font, arrow
    // or play-field media sets the quit flag.
    void LoadResources(SDL_Surface* screen);
    void LoadSettings();
    void SaveSettings();
    void DrawMainMenu(SDL_Surface* screen);
    void DrawOptions(SDL_Surface* screen);
    void DrawCredits(SDL_Surface* screen);
    // Loads and plays track index at musicVolume, only while music is on.
    // Indices outside the music list are ignored.
    void PlayMusicAt(int index);
    // Fades track index out; indices outside the music list are ignored.
    void StopMusicAt(int index);

protected:
    Sint32 state = LoadingScreen;
    Sint32 musicMode = LevelMusic;
    Sint32 speed = 0;               // MHz; shown and stored, never applied
    char skinName[256] = {};        // the chosen skin folder; empty for the default images
    Sint32 skinIndex = 0;           // into skins; 0 is the default images
    std::vector<std::string> skins; // "default", then the folders of "data/images/"
    SDLFont titleFont;              // menu items, title and by-line
    SDLFont textFont;               // credits text
    SDLFont menuFont;               // options menu
    fwSDLImage arrow;
    SDLSoundFX gameOverSound; // the sample played when the sound volume changes
    Sint32 musicIndex = 0;
    fwSDLMusicManager music;
    PlayField playField;
    Sint32 musicVolume = 0;
    Sint32 fxVolume = 0;
    Sint32 mainMenuItem = 0;
    Sint32 optionsItem = 0;
    bool playMusic = true;
    bool computerPlayer = false;
    // The track shown under "Music file"; negative until the options menu
    // first shows, which then takes musicIndex.
    Sint32 browsedTrack = -1;
    // Frames left before the browsed track plays; 0 when none is waiting.
    Sint32 trackDelay = 0;
    // Set for A and for B when the A+B chord acts; each clears once its key
    // is let go, and the chord acts again only when both are clear.
    bool chordHeldA = false;
    bool chordHeldB = false;

private:
    void ListSkins();
    // Takes a skin name from the settings file; its folder, matched ignoring
    // case, becomes skinIndex.
    void ChooseSavedSkin(const char* name);
    // The options menu's reaction to Left (increase false) or to Right and
    // Space (increase true) on the selected row.
    void ChangeOption(bool increase);
    void ToggleMusic();
    void SetSkinName(const char* name);
};
