// The game's application object: fills in the shell's hooks, owns everything
// that lives for the whole run (fonts, the menu arrow, the volume sample, the
// music list, the skin list, the eight settings, the high-score table, the
// one play field and the screens) and holds the one place where the game
// goes from screen to screen (Follow, in TarvolinApp.cpp).
//
// Each screen (loading, main menu, options, credits, high scores, name
// entry, victory, play, level cleared, game over) is a class of its own in
// screens/; a state names the screen shown, or a step between screens that
// shows nothing (AfterLoading, NewGame, StartLevel, ExitGame). What a run is
// for (a game, one named level, a test run of one level) is decided once, as
// a RunMode, when the command line has been read.
//
// The program entry builds exactly one and drives it through the shell's
// hooks. It draws only inside the shell's frame sequence, except for the
// loading screen, which flips its own six frames.
#pragma once

#include "KeptGame.h"
#include "PlayField.h"
#include "RunMode.h"
#include "SDLApp.h"
#include "SDLFont.h"
#include "SDLSoundFX.h"
#include "ScoreTable.h"
#include "fwSDLImage.h"
#include "fwSDLMusicManager.h"
#include "screens/SelectLatch.h"

#include <SDL.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

class Screen;
struct Screens;
enum class Outcome;

class TarvolinApp : public SDLApp {
public:
    // Values of state. Any other value returns to the main menu.
    enum AppState : Sint32 {
        LoadingScreen = 0, // first frame: loads the resources
        AfterLoading = 1,  // one empty frame
        MainMenu = 2,
        NewGame = 3,    // prepares the play field for a new game
        StartLevel = 4, // the first level, or the one the run names
        Playing = 5,
        OptionsMenu = 6,
        CreditsScreen = 7,
        ExitGame = 8,
        HighScoresScreen = 9,
        NameEntryScreen = 10, // a game that enters the table is given a name
        VictoryScreen = 11,   // the last level was cleared
        LevelClearedScreen = 12,
        GameOverScreen = 13,
        LevelSetNotice = 14, // the set a new game would play cannot be played
    };

    // Setting values of musicMode.
    static constexpr Sint32 LevelMusic = 0; // each level starts the track named like it
    static constexpr Sint32 RandomMusic = 1;
    static constexpr Sint32 SingleSong = 2; // only then can "Music file" be chosen

    // The column of the arrow in front of a menu's selected row.
    static constexpr int ArrowX = 15;

    // A text drawn at a fixed place with one of the application's fonts; a
    // hint that names keys has the desktop's words beside the console's.
    struct PlacedText {
        SDLFont TarvolinApp::*font;
        int x;
        int y;
        const char* text;
        const char* desktopText = nullptr;

        // The words the build shows.
        const char* Words() const
        {
            return desktopText && DesktopEdition() ? desktopText : text;
        }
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
        // Gives the initial number instead where the build decides it.
        Sint32 (*initialOf)() = nullptr;
        Range range = {};
        // Runs once a value has been read from the file.
        void (TarvolinApp::*read)() = nullptr;
        // False on a build that does not keep the setting, which then
        // neither reads nor writes it; null for a setting every build keeps.
        bool (*kept)() = nullptr;
        // A text that may hold blanks, written in quotation marks.
        bool quoted = false;
    };

    // The settings, in the order the file lists them.
    static std::span<const Setting> Settings();

    TarvolinApp();
    ~TarvolinApp() override;

    void SetupOptions() override;
    // Decides the run mode.
    void OptionsParsed(int argc, char** argv) override;
    // Default settings, the skin list, then the settings file and the
    // high scores. Ends the process with status 1 when "data/images/" cannot
    // be opened.
    void InitApp() override;
    // Keys the screen takes as its own (letters typed in the name entry);
    // Escape: back to the main menu, or out of the game from there.
    void HandleEvent(const SDL_Event& event) override;
    // Over a picture that covers the screen (play's background, the menus'
    // background) the clear is left out: every pixel is drawn anew anyway,
    // and SDL's full clear costs a third of a busy frame. Elsewhere the
    // screen is cleared row by row.
    void ClearScreen() override;
    // The menu background of the chosen skin behind every screen that shows
    // it: all but loading and play.
    void DrawBackground(SDL_Surface* screen) override;
    // The screen's picture; the steps that show nothing do their work here.
    void DrawFrame(SDL_Surface* screen) override;
    // The A+B chord, then the screen's controls.
    void HandleInput(SDL_Surface* screen) override;
    // Plays the track that just ended again while music is on.
    void OnMusicFinished() override;
    // In level-music mode, starts the track named like the level.
    void OnLevelStarted() override;
    // The game was won: the victory screen follows.
    void OnLastLevelCleared() override;
    // A test run prints how it ended.
    void ExitApp() override;
    // A test run that could not start prints its error line.
    void StartFailed(const char* text) override;

    // What this run is for; a game until the command line has been read.
    const RunMode& Mode() const { return runMode; }
    void LoadSettings();
    void SaveSettings();
    // The table of the set a new game plays ("scores.cfg" for the shipped
    // set); a missing or broken file gives what reads well of it.
    void LoadScores();
    // Loads the table of the set a new game plays when another set's is
    // loaded: the choice in the options may have changed.
    void UseScoresOfPlayedSet();
    void SaveScores();
    // Loads and plays track index at musicVolume, only while music is on.
    // Indices outside the music list are ignored.
    void PlayMusicAt(int index);
    // Fades track index out; indices outside the music list are ignored.
    void StopMusicAt(int index);
    // The line a test run prints when it ends.
    std::string TestLevelReport() const;

protected:
    // The screens are the application's own pieces: they draw with its
    // fonts, change its settings and play its game.
    friend class LoadingScreen;
    friend class MainMenuScreen;
    friend class OptionsScreen;
    friend class CreditsScreen;
    friend class HighScoresScreen;
    friend class NameEntryScreen;
    friend class VictoryScreen;
    friend class FieldScreen;
    friend class PlayScreen;
    friend class LevelSetNoticeScreen;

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
    bool playMusic = true;
    bool computerPlayer = false;
    Sint32 ballSpeed = 0;               // BallSpeed's step of the next game
    Sint32 playedSpeed = 0;             // and of the game on the play field
    Sint32 paddleSpeed = 0;             // PaddleSpeed's step of the next game
    char levelSetName[256] = {};        // the chosen level set; empty for the shipped one
    Sint32 levelSetIndex = 0;           // into levelSets; 0 is the shipped set
    std::vector<std::string> levelSets; // the shipped set's name, then the player's sets
    ScoreTable scores;
    // The game left unfinished, for "Continue Level N" (the desktop).
    KeptGame keptGame;

    // The menu background of the chosen skin, read when the skin changed;
    // null when the skin has none.
    fwSDLImage* MenuBackground();
    // The menu background and the skin folder it was looked for in.
    std::unique_ptr<fwSDLImage> menuBackground;
    std::string menuBackgroundFolder;

    // Select still held from play is no choice on the screens after it
    // (victory, name entry, high scores); latched when play ends.
    SelectLatch selectAfterPlay;

    // Made last: the screens hold on to the resources above.
    std::unique_ptr<Screens> screens;

private:
    // (::Screen, since SDLApp::Screen names the surface the game draws into.)
    // The screen that shows the state; null for the steps that show
    // nothing, and for the main menu in a run of one level, which never
    // shows it.
    ::Screen* ScreenOf(Sint32 of) const;
    // The screen of the state now, entered (and the one before it left)
    // when the state has changed since the last look.
    ::Screen* Shown();
    // Where the game goes after a screen's frame.
    void Follow(Outcome outcome);
    // The steps that show nothing: where the game goes from them.
    void Pass();
    // Escape and the A+B chord step back.
    void Escape();
    void LeaveByChord();
    // The chord pressed afresh this frame: each of its keys let go since it
    // last acted.
    bool ChordPressed();
    // Keeps a game the player leaves from the game-over or the victory screen
    // (Escape, A+B) in the table, unnamed.
    void KeepLeftGame();
    // The name entry when the game that ended enters the table (kept there
    // at once), otherwise the table; in a run of one level the main menu.
    AppState OfferHighScore();

    // The loading screen's work (TarvolinAppLoading.cpp).
    // The mixer's channels and volumes, and the music list.
    void StartLoading();
    // One of the loading screen's six steps: the music, the fonts, the
    // arrow, the play field's media, the sample. A missing font, arrow or
    // play-field media ends the run once the loading screen is over.
    void LoadStep(int step);
    // Lets each screen prepare its first frame on a surface of the screen's
    // format, so that their texts are rendered now.
    void PrepareScreens(SDL_Surface* screen);
    // Clears the surface and puts the skin's menu background on it when the
    // screen shows it.
    void PaintUnder(const ::Screen& shown, SDL_Surface* surface);

    // Into a game (TarvolinAppGame.cpp).
    // Puts the folder of the set a new game plays into the play field; false,
    // logged and told to the notice screen, when the set cannot be played
    // (no folder, no levels, a first level that cannot be read). A run of
    // one level, and the console, play as they always have.
    bool UseLevelSet();
    // The set a new game plays as the settings name it (empty for the
    // shipped set): a continued game's own, otherwise the chosen one.
    std::string NewGameSet() const;
    // The set a new game plays: the folder --levels names, otherwise
    // NewGameSet; its name in menus and for its high-score table.
    std::string PlayedSetFolder() const;
    std::string PlayedSetName() const;
    // The play field with the chosen skin's media, for a new game; false
    // when the media do not load, which ends the run.
    bool PrepareGame();
    // The first level, or the one the run names, waiting for the serve;
    // false when a named level cannot be read. A missing numbered level
    // leaves the play field leaving, so play returns to the menu.
    bool BeginGame();

    // The end of a game (TarvolinAppScores.cpp).
    // Puts the game that ended in the table and its file under the last name;
    // false when it does not enter.
    bool KeepGame();
    // The name the kept game was entered under.
    std::string KeptGameName() const;
    // Gives the kept game its name, and keeps the name for the next entry.
    void NameKeptGame(const std::string& name);
    // The score of the game on the play field, and the level it reached.
    Sint32 GameScore() const;
    Sint32 LevelReached() const;

    // Continue (TarvolinAppContinue.cpp).
    // The game kept by an earlier run, in a game of the numbered levels on
    // the desktop.
    void LoadKeptGame();
    // The game on the play field, left with the question answered Y or
    // closed while under way, is kept for Continue: the desktop's own games,
    // not the computer player's.
    void KeepUnfinishedGame();
    // A game over or a victory: the kept game it was continued from goes.
    void FinishGame();
    std::string KeptGamePath() const;

    // The settings (TarvolinAppSettings.cpp).
    void ListSkins();
    // The skin folder named like skinName, ignoring case, becomes skinIndex;
    // none leaves the default images.
    void ChooseSavedSkin();
    void SetSkinName(const char* name);
    // The chosen skin's folder under "data/images/"; empty for the default
    // images.
    const char* ChosenSkin() const;
    Sint32 LastTrack() const;
    Sint32 LastSkin() const;
    // The player's sets as they are now, after the shipped one; the chosen
    // set keeps its place by name, and one that is gone gives the shipped
    // set.
    void ListLevelSets();
    // The set named like levelSetName becomes levelSetIndex; none gives the
    // shipped set, with a log line.
    void ChooseSavedLevelSet();
    void SetLevelSetName(const char* name);
    // The chosen set's name as the settings keep it: empty for the shipped
    // set.
    const char* ChosenLevelSet() const;
    Sint32 LastLevelSet() const;
    static void SetText(char (&text)[256], const char* value);
    static const Setting* SettingOf(Sint32 TarvolinApp::*number);
    static const Setting* SettingOf(char (TarvolinApp::*text)[256]);
    static bool Kept(const Setting& setting);
    // The text as the settings file keeps it.
    static std::string Written(const Setting& setting, const char* text);

    void DrawPlaced(SDL_Surface* screen, const PlacedText& text);
    // The picture column of a mouse move over the game this frame; -1 when
    // the pointer did not move.
    int MovedPointerX() const { return pointerMoved ? lastPointerX : -1; }

    // A test run (TarvolinAppTestLevel.cpp).
    void EndTestRun(const char* result);
    // Ends the run after this frame as a failure with that text (the first
    // one counts); a test run prints it as its error line.
    void FailRun(const std::string& text);

    RunMode runMode;
    // The screen entered last; null before the first frame and during the
    // steps that show nothing.
    ::Screen* entered = nullptr;
    // Set for A and for B when the A+B chord acts; each clears once its key
    // is let go, and the chord acts again only when both are clear.
    bool chordHeldA = false;
    bool chordHeldB = false;
    // The pointer's column when the game last looked, and whether it moved
    // since the frame before.
    int lastPointerX = -1;
    bool pointerMoved = false;
    // The place of the game that ended in the table, shown with the arrow
    // there; -1 for none.
    Sint32 newPlace = -1;
    // The game on the play field was won; cleared for each new game.
    bool gameWon = false;
    // The next game continues the kept one; the game on the play field did;
    // its first level began (a game of a level that cannot be read keeps
    // nothing).
    bool continuing = false;
    bool gameContinued = false;
    bool gameBegun = false;
    // How a test run ended ("cleared", "lost", "left"); null while it runs.
    const char* testResult = nullptr;
    // The text of the failure that ends the run; the shell keeps a pointer
    // to it.
    std::string failureText;
    // The folder of the level set --levels names; empty without it.
    std::string levelsFolder;
    // The name of the set whose high-score table is loaded.
    std::string scoresSet;
    // NewGameSet when the game on the play field began, kept with it when
    // it is left unfinished.
    std::string gameSet;
    // The high-score entry the game on the play field made when it was
    // left (in this run or, continued, in an earlier one); its next entry
    // replaces it.
    ScoreTable::EntryKey gameEntry;
};
