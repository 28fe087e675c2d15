// The game's application object: owns everything that lives for the whole
// run (fonts, the menu arrow, the volume sample, the music list, the skin
// list, the eight settings, the high-score table and the one play field) and
// runs the top-level state machine: loading screen, main menu, options,
// credits, high scores, starting a game, play and the game's ending (victory,
// name entry).
//
// The program entry builds exactly one and drives it through the shell's
// hooks. It draws only inside the shell's frame sequence, except for the
// loading screen, which flips its own six frames. Menus read buttons with the
// waiting form of IsKeyDown, so one press acts once, on release.
#pragma once

#include "NameEntry.h"
#include "PlayField.h"
#include "SDLApp.h"
#include "SDLFont.h"
#include "SDLSoundFX.h"
#include "ScoreTable.h"
#include "fwSDLImage.h"
#include "fwSDLMusicManager.h"

#include <SDL.h>

#include <memory>
#include <span>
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
        HighScoresScreen = 9,
        NameEntryScreen = 10, // a game that enters the table is given a name
        VictoryScreen = 11,   // the last level was cleared
    };

    // Rows of the options menu, top to bottom, as OptionsEntries lists them.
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
        OptionRowCount,
    };

    // Setting values of musicMode.
    static constexpr Sint32 LevelMusic = 0; // each level starts the track named like it
    static constexpr Sint32 RandomMusic = 1;
    static constexpr Sint32 SingleSong = 2; // only then can "Music file" be chosen

    // Where the menus draw: the top-left corners of their texts, and the
    // arrow, which stands in front of the selected row a little below the
    // row's own top.
    static constexpr int MainMenuX = 40;
    static constexpr int MainMenuTop = 30;
    static constexpr int MainMenuSpacing = 30;
    static constexpr int MainMenuArrowDrop = 8;
    static constexpr int OptionsLabelX = 40;
    static constexpr int OptionsValueX = 170;
    static constexpr int OptionsTop = 10;
    static constexpr int OptionsSpacing = 20;
    static constexpr int OptionsArrowDrop = 2;
    static constexpr int ArrowX = 15;
    static constexpr int MainMenuRowY(int row) { return MainMenuTop + MainMenuSpacing * row; }
    static constexpr int OptionsRowY(int row) { return OptionsTop + OptionsSpacing * row; }
    // The high-score table: one row per place under the column headings,
    // the arrow in front of the game just entered.
    static constexpr int ScoresTop = 52;
    static constexpr int ScoresSpacing = 16;
    static constexpr int ScoresArrowX = 8;
    static constexpr int ScoresArrowDrop = 3;
    static constexpr int ScoreRowY(int place) { return ScoresTop + ScoresSpacing * place; }
    // The name entry: the game's score and level, then one letter per place
    // with a mark under it, the chosen place's mark brighter.
    static constexpr int NameScoreX = 40;
    static constexpr int NameScoreY = 54;
    static constexpr int NameLettersX = 56;
    static constexpr int NameLettersY = 88;
    static constexpr int NameLetterSpacing = 26;
    static constexpr int NameMarkY = 118;
    static constexpr int NameMarkWidth = 20;
    static constexpr int NameMarkHeight = 2;
    static constexpr int NameLetterX(int place) { return NameLettersX + NameLetterSpacing * place; }
    // The victory screen's final score.
    static constexpr int VictoryScoreX = 40;
    static constexpr int VictoryScoreY = 110;

    // A text drawn at a fixed place with one of the application's fonts.
    struct PlacedText {
        SDLFont TarvolinApp::*font;
        int x;
        int y;
        const char* text;
    };

    // A column of the high-score table: where it starts and its heading.
    struct ScoreColumn {
        int x;
        const char* heading;
    };

    // A row of the main menu and the state that choosing it leads to.
    struct MainMenuEntry {
        const char* label;
        AppState choice;
    };

    // How Left and Right move a number in the options menu: in steps that
    // never go above high going up nor below low going down, or, when it
    // wraps, one at a time and round from high to low and from low to high.
    // A number chosen from a list the run finds (tracks, skins) takes high
    // from last.
    struct Range {
        Sint32 low = 0;
        Sint32 high = 0;
        Sint32 step = 1;
        bool wraps = false;
        Sint32 (TarvolinApp::*last)() const = nullptr;

        // value after one press: direction -1 for Left, +1 for Right.
        Sint32 Move(Sint32 value, int direction, const TarvolinApp& app) const;
    };

    // A setting kept in "tarvolin.cfg": its key, the member that holds it
    // (exactly one of number, flag and text), its value before any file is
    // read, and the range the options menu keeps it in. Values read from
    // the file are used as they are.
    struct Setting {
        const char* key;
        Sint32 TarvolinApp::*number = nullptr;
        bool TarvolinApp::*flag = nullptr;
        char (TarvolinApp::*text)[256] = nullptr;
        // A number, or 0 and 1 for off and on; a text starts empty.
        Sint32 initial = 0;
        Range range = {};
        // Runs once a value has been read from the file.
        void (TarvolinApp::*read)() = nullptr;
    };

    // A row of the options menu. A row either shows and changes a setting's
    // member (a number: its value, or its name when it has names, stepped
    // within the setting's range; a flag: "On" or "Off", toggled), or has a
    // shown and a change of its own.
    struct OptionsEntry {
        const char* label;
        Sint32 TarvolinApp::*number = nullptr;
        bool TarvolinApp::*flag = nullptr;
        // Names of the number's values 0, 1, ...; a value without one shows
        // nothing.
        std::span<const char* const> names = {};
        // The value column's text; empty for none.
        std::string (TarvolinApp::*shown)() const = nullptr;
        // Left (direction -1), or Right or Select (+1).
        void (TarvolinApp::*change)(int direction) = nullptr;
        // After each change of the row: puts the new value into effect.
        void (TarvolinApp::*changed)() = nullptr;
        // While true, Up and Down pass over the row.
        bool (TarvolinApp::*skipped)() const = nullptr;
    };

    // The settings, in the order the file lists them.
    static std::span<const Setting> Settings();
    static std::span<const MainMenuEntry> MainMenuEntries();
    static std::span<const OptionsEntry> OptionsEntries();
    // The title line and by-line under the main menu and the credits.
    static std::span<const PlacedText> TitleLines();
    // The options menu's older title line and the by-line.
    static std::span<const PlacedText> OptionsTitleLines();
    // The credits' own lines, above the title lines.
    static std::span<const PlacedText> CreditsLines();
    // The high-score screen's title, column headings and hint.
    static std::span<const PlacedText> HighScoresLines();
    // Place, name, score, level and date.
    static std::span<const ScoreColumn> ScoreColumns();
    // What the table shows in that column for the game in that place
    // (0 for the best).
    static std::string ScoreCell(int column, const HighScore& game, int place);
    // The name entry's title and hints.
    static std::span<const PlacedText> NameEntryLines();
    static std::string NameEntryScore(int score, int level);
    // The victory screen's lines besides the score.
    static std::span<const PlacedText> VictoryLines();
    static std::string VictoryScore(int score);

    TarvolinApp();
    ~TarvolinApp() override;

    void SetupOptions() override;
    // Default settings, the skin list, then the settings file. Ends the
    // process with status 1 when "data/images/" cannot be opened.
    void InitApp() override;
    // Keyboard letters in the name entry; Escape: back to the main menu, or
    // out of the game from there.
    void HandleEvent(const SDL_Event& event) override;
    // Over a picture that covers the screen (play's background, the menus'
    // background) the clear is left out: every pixel is drawn anew anyway,
    // and SDL's full clear costs a third of a busy frame. Elsewhere the
    // screen is cleared row by row.
    void ClearScreen() override;
    // The menu background of the chosen skin behind every screen but play.
    void DrawBackground(SDL_Surface* screen) override;
    void DrawFrame(SDL_Surface* screen) override;
    void HandleInput(SDL_Surface* screen) override;
    // Plays the track that just ended again while music is on.
    void OnMusicFinished() override;
    // In level-music mode, starts the track named like the level.
    void OnLevelStarted() override;
    // The game was won: the victory screen follows.
    void OnLastLevelCleared() override;
    // A run of --test-level prints how it ended.
    void ExitApp() override;
    // A run of --test-level that could not start prints its error line.
    void StartFailed(const char* text) override;

    // The loading screen: six frames of progress while the fonts, the arrow,
    // the play field's media, the music list and the sample load. A missing
    // "loading.png" or "progress.png" skips all of it. A missing font, arrow
    // or play-field media sets the quit flag.
    void LoadResources(SDL_Surface* screen);
    void LoadSettings();
    void SaveSettings();
    // Each menu's frame: its picture (Paint...), then the keys.
    void DrawMainMenu(SDL_Surface* screen);
    void DrawOptions(SDL_Surface* screen);
    void PaintMainMenu(SDL_Surface* screen);
    void PaintOptions(SDL_Surface* screen);
    // Paints the main and the options menu once over the menu background on
    // a surface of the screen's format, at the end of the loading screen, so
    // that their texts are rendered then rather than in their first frames.
    void PrepareMenus(SDL_Surface* screen);
    void DrawCredits(SDL_Surface* screen);
    void DrawHighScores(SDL_Surface* screen);
    void DrawNameEntry(SDL_Surface* screen);
    void DrawVictory(SDL_Surface* screen);
    // The table from "scores.cfg"; a missing or broken file gives what reads
    // well of it.
    void LoadScores();
    void SaveScores();
    // Loads and plays track index at musicVolume, only while music is on.
    // Indices outside the music list are ignored.
    void PlayMusicAt(int index);
    // Fades track index out; indices outside the music list are ignored.
    void StopMusicAt(int index);
    // The text the options menu shows in that row's value column now; empty
    // when it shows none.
    std::string OptionsValue(int row) const;
    // The line a run of --test-level prints when it ends.
    std::string TestLevelReport() const;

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
    // The pointer's column when play last looked; a change is a mouse move.
    int lastPointerX = -1;

    ScoreTable scores;
    NameEntry nameEntry;
    // The place of the game being named, and then shown with the arrow in
    // the table; -1 for none.
    Sint32 newPlace = -1;
    // Set when play ends: Select still held from play is no choice on the
    // screens after it.
    bool selectLatched = false;
    // How the game on the play field ended; cleared for each new game.
    bool gameLost = false;
    bool gameWon = false;
    // The menu background of the chosen skin, read when the skin changed;
    // null when the skin has none.
    fwSDLImage* MenuBackground();
    // The menu background and the skin folder it was looked for in.
    std::unique_ptr<fwSDLImage> menuBackground;
    std::string menuBackgroundFolder;
    // A run of --test-level: frames of running play, balls lost and how it
    // ended ("cleared", "lost", "left"; null while it runs).
    Sint32 playedSteps = 0;
    Sint32 ballsLost = 0;
    const char* testResult = nullptr;
    // The text of the failure that ends the run; the shell keeps a pointer
    // to it.
    std::string failureText;

private:
    // The level named on the command line (--test-level, else --level);
    // null for a game of the numbered levels.
    const char* NamedLevel();
    bool NamedLevelGiven();
    bool TestingLevel();
    // After each frame of play: how the game goes on when it has ended.
    void FollowGameEnd();
    void EndTestRun(const char* result);
    // Ends the run after this frame as a failure with that text (the first
    // one counts); a test run prints it as its error line.
    void FailRun(const std::string& text);
    // Puts the game that ended in the table and its file under the last
    // name, and readies the name entry; false when it does not enter.
    bool KeepGame();
    // The table, or first the name entry when the game enters it.
    void OfferHighScore();
    // A game left from the game-over or victory screen (Escape, A+B) is
    // kept all the same, unnamed.
    void KeepLeftGame();
    // The level the game on the play field reached.
    Sint32 LevelReached() const;
    bool ShowsMenuBackground();
    // Select pressed on a screen after play; acts on release.
    bool SelectPressed();
    void ListSkins();
    // The skin folder named like skinName, ignoring case, becomes skinIndex;
    // none leaves the default images.
    void ChooseSavedSkin();
    void SetSkinName(const char* name);
    static void SetText(char (&text)[256], const char* value);
    static const Setting* SettingOf(Sint32 TarvolinApp::*number);
    static const Setting* SettingOf(char (TarvolinApp::*text)[256]);
    void DrawPlaced(SDL_Surface* screen, const PlacedText& text);

    // The options menu.
    // Up (-1) or Down (+1), passing over skipped rows.
    void MoveOptionsArrow(int direction);
    // Left (-1), or Right or Select (+1), on the selected row.
    void ChangeOption(int direction);
    void CountDownTrack();
    std::string BrowsedTrackName() const;
    std::string SkinShown() const;
    void BrowseTrack(int direction);
    void ChooseSkin(int direction);
    void LeaveOptions(int direction);
    void ApplyPlayMusic();
    void ApplyMusicVolume();
    void ApplySoundVolume();
    bool NotSingleSong() const;
    Sint32 LastTrack() const;
    Sint32 LastSkin() const;
};
