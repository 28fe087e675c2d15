// The options menu: one row per setting the player may change, then "Exit".
// The desktop shows the ball's pace where the console shows its processor
// clock, and adds the paddle's key steps and the level set; it leaves out the
// title lines under the rows to make room for them.
// Each row, described once in Entries, says what its value column shows and
// what Left and Right (or Select) change; the settings themselves, with
// their ranges and the file that keeps them, are the application's
// (TarvolinApp::Settings). Up and Down move the arrow, passing over rows
// that do not apply, round from either end. On the desktop the mouse over a
// row selects it; a left click on it acts as Select there, a right click as
// Left, and the wheel turns a value up or down.
//
// Browsing "Music file" chooses the track to come: it plays, and becomes the
// setting, only 50 frames after the last press, so that paging through the
// list does not start every track on the way. The countdown goes on only
// while the menu shows and finishes on the next visit when the menu is left.
#pragma once

#include "MenuPointer.h"
#include "Screen.h"
#include "TarvolinApp.h"

#include <span>
#include <string>
#include <vector>

class OptionsScreen : public Screen {
public:
    // The rows, top to bottom, as Entries lists them. The console's list
    // ends with "Exit" after the skin; the desktop's has two more rows first.
    enum Row : Sint32 {
        PlayMusicRow,
        MusicVolumeRow,
        SoundVolumeRow,
        MusicModeRow,
        MusicFileRow,
        ComputerPlayerRow,
        SpeedRow, // "Speed Mhz" on the console, "Ball Speed" on the desktop
        SkinRow,
        PaddleSpeedRow, // the desktop's
        LevelSetRow,    // the desktop's
    };
    // The number of rows of this build, and the last one, "Exit".
    static Sint32 RowCount();
    static Sint32 ExitRow();

    // Labels and values of the rows, and the arrow a little below the top
    // of its row.
    static constexpr int LabelX = 40;
    static constexpr int ValueX = 170;
    static constexpr int Top = 10;
    static constexpr int Spacing = 20;
    static constexpr int ArrowDrop = 2;
    // The space kept clear at the screen's right edge.
    static constexpr int RightMargin = 4;
    static constexpr int RowY(int row) { return Top + Spacing * row; }

    // A row either shows and changes a setting's member (a number: its
    // value, or its name when it has names, stepped within the setting's
    // range; a flag: "On" or "Off", toggled), or has a shown and a change of
    // its own.
    struct Entry {
        const char* label;
        Sint32 TarvolinApp::*number = nullptr;
        bool TarvolinApp::*flag = nullptr;
        // Names of the number's values 0, 1, ...; a value without one shows
        // nothing.
        std::span<const char* const> names = {};
        // The value column's text; empty for none.
        std::string (OptionsScreen::*shown)() const = nullptr;
        // Left (direction -1), or Right or Select (+1).
        void (OptionsScreen::*change)(int direction) = nullptr;
        // After each change of the row: puts the new value into effect.
        void (OptionsScreen::*changed)() = nullptr;
        // While true, Up and Down pass over the row.
        bool (OptionsScreen::*skipped)() const = nullptr;
    };
    // This build's rows.
    static std::span<const Entry> Entries();
    // An older title line and the by-line, under the rows; none on the
    // desktop, whose rows reach down to where they would be.
    static std::span<const TarvolinApp::PlacedText> TitleLines();

    explicit OptionsScreen(TarvolinApp& app);

    // Lists the player's level sets anew (one may have been made since) and
    // forgets where the pointer was.
    void Enter() override;
    // Also puts the chosen skin's and level set's names into the settings
    // and counts the browsed track down: the menu's every frame does.
    void Draw(SDL_Surface* screen) override;
    // Done after Select or Right on "Exit", once the settings are saved.
    Outcome HandleInput() override;
    bool HandleEvent(const SDL_Event& event) override;
    bool ReadsClicks() const override { return true; }
    void Prepare(SDL_Surface* scratch) override;

    // The row under a point of the picture; -1 for none.
    static int RowAt(int x, int y);

    // The text the row's value column shows now; empty when it shows none.
    std::string Value(int row) const;

    // The selected row, kept between visits.
    Sint32 item = 0;
    // The track shown under "Music file"; negative until the menu first
    // shows, which then takes the chosen track.
    Sint32 browsedTrack = -1;
    // Frames left before the browsed track plays; 0 when none is waiting.
    Sint32 trackDelay = 0;

private:
    void Paint(SDL_Surface* screen);
    // The value cut short with "..." where it would run off the screen (a
    // long level set or track name).
    std::string Fitted(std::string value) const;
    // The row's value as Fitted shows it, measured again only when the value
    // changed: most frames show what the frame before showed.
    const std::string& FittedValue(int row);
    // Up (-1) or Down (+1), passing over skipped rows.
    void MoveArrow(int direction);
    // Left (-1), or Right or Select (+1), on the selected row.
    void Change(int direction);
    void CountDownTrack();
    // What the mouse did since the last frame.
    void FollowPointer();

    // What rows show and do beyond a plain number or flag.
    std::string BrowsedTrackName() const;
    std::string SkinShown() const;
    std::string BallSpeedShown() const;
    std::string PaddleSpeedShown() const;
    std::string LevelSetShown() const;
    void BrowseTrack(int direction);
    void ChooseSkin(int direction);
    void ChooseLevelSet(int direction);
    void LeaveOptions(int direction);
    void ApplyPlayMusic();
    void ApplyMusicVolume();
    void ApplySoundVolume();
    bool NotSingleSong() const;

    TarvolinApp& app;
    MenuPointer pointer;
    // Each row's value when it was last shown, and what was shown of it.
    struct ShownValue {
        std::string value;
        std::string fitted;
    };
    std::vector<ShownValue> shownValues;
    // Set by "Exit" during HandleInput.
    bool leaving = false;
};
