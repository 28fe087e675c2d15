/*
 * Drives the options menu from a table of Entry records, each telling how its row shows a value
 * and how it reacts to a change. A flag member is toggled, a number member moves through the
 * application's setting range, or a member function of its own does the work, with an optional
 * hook run afterwards. The desktop table reuses most console rows, replaces one and adds more.
 * Each frame, HandleInput applies the pointer's clicks, then the keys, and wraps the arrow last.
 * Draw paints the menu, writes back the chosen skin and set names, and counts down the delayed
 * track switch.
 */
#include "OptionsScreen.h"

#include "BallSpeed.h"
#include "ConsoleKeys.h"
#include "PaddleSpeed.h"
#include "ScreenSize.h"

#include <SDL_mixer.h>

#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Frames between the last browse on "Music file" and the track starting.
constexpr int TrackDelayFrames = 50;

constexpr const char* MusicModeNames[] = {"Level", "Radom", "Single Song"};

const char* const OlderTitleLine = "Tarvolin 1.0";
const char* const ByLine = "by the Tarvolin team";

const char* FileNameOf(const char* path)
{
    // Only '/' counts as a separator; a path without one is shown whole.
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

std::span<const OptionsScreen::Entry> OptionsScreen::Entries()
{
    using App = TarvolinApp;
    using Options = OptionsScreen;
    static constexpr Entry console[] = {
        {.label = "Play Music", .flag = &App::playMusic, .changed = &Options::ApplyPlayMusic},
        {.label = "Music Volume",
         .number = &App::musicVolume,
         .changed = &Options::ApplyMusicVolume},
        {.label = "Sound Volume", .number = &App::fxVolume, .changed = &Options::ApplySoundVolume},
        {.label = "Music mode", .number = &App::musicMode, .names = MusicModeNames},
        // Passed over unless the mode is "Single Song".
        {.label = "Music file",
         .shown = &Options::BrowsedTrackName,
         .change = &Options::BrowseTrack,
         .skipped = &Options::NotSingleSong},
        {.label = "Computer Player", .flag = &App::computerPlayer},
        {.label = "Speed Mhz", .number = &App::speed},
        {.label = "Skin", .shown = &Options::SkinShown, .change = &Options::ChooseSkin},
        {.label = "Exit", .change = &Options::LeaveOptions},
    };
    // The assertion ties the table's length to the row constants: Exit stands one past SkinRow.
    static_assert(std::size(console) == SkinRow + 2, "one Row for each entry");
    // The console's rows with the ball's pace for the clock, which the
    // desktop has no use for, and two rows of its own before "Exit".
    static constexpr Entry desktop[] = {
        console[PlayMusicRow],
        console[MusicVolumeRow],
        console[SoundVolumeRow],
        console[MusicModeRow],
        console[MusicFileRow],
        console[ComputerPlayerRow],
        {.label = "Ball Speed", .number = &App::ballSpeed, .shown = &Options::BallSpeedShown},
        console[SkinRow],
        {.label = "Paddle Speed", .number = &App::paddleSpeed, .shown = &Options::PaddleSpeedShown},
        {.label = "Level Set",
         .shown = &Options::LevelSetShown,
         .change = &Options::ChooseLevelSet},
        console[SkinRow + 1],
    };
    static_assert(std::size(desktop) == LevelSetRow + 2, "one Row for each entry");
    // The edition is asked on every call, so each caller gets the table that matches the running
    // build.
    if (SDLApp::DesktopEdition())
        return desktop;
    return console;
}

Sint32 OptionsScreen::RowCount()
{
    return static_cast<Sint32>(Entries().size());
}

Sint32 OptionsScreen::ExitRow()
{
    // Exit is the last row of both tables.
    return RowCount() - 1;
}

std::span<const TarvolinApp::PlacedText> OptionsScreen::TitleLines()
{
    static constexpr TarvolinApp::PlacedText lines[] = {
        {&TarvolinApp::titleFont, 40, 190, OlderTitleLine},
        {&TarvolinApp::titleFont, 40, 210, ByLine},
    };
    // On the desktop the longer list has no title lines under it.
    if (SDLApp::DesktopEdition())
        return {};
    return lines;
}

OptionsScreen::OptionsScreen(TarvolinApp& app)
    : app(app)
{
}

void OptionsScreen::Paint(SDL_Surface* screen)
{
    const std::span<const Entry> entries = Entries();
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        app.menuFont.DrawText(screen, LabelX, RowY(row), entries[row].label);
        // Values are cut to width through the per-row cache; an empty value draws nothing after
        // the label.
        const std::string& value = FittedValue(row);
        if (!value.empty())
            app.menuFont.DrawText(screen, ValueX, RowY(row), value.c_str());
    }
    for (const TarvolinApp::PlacedText& line : TitleLines())
        app.DrawPlaced(screen, line);
    app.arrow.Draw(screen, TarvolinApp::ArrowX, RowY(item) + ArrowDrop);
}

std::string OptionsScreen::Fitted(std::string value) const
{
    // The room is the space from the value column to the right margin.
    constexpr int room = ScreenWidth - RightMargin - ValueX;
    if (app.menuFont.Width(value.c_str()) <= room)
        return value;
    const std::string cut = "...";
    // Characters come off the end until the text plus "..." fits; if nothing fits, only "..."
    // remains.
    while (!value.empty() && app.menuFont.Width((value + cut).c_str()) > room)
        value.pop_back();
    return value + cut;
}

const std::string& OptionsScreen::FittedValue(int row)
{
    // The cache is resized whenever the table's length differs. A row is re-measured only when its
    // text changed, so Fitted's width loop runs once per new value rather than on every frame.
    if (shownValues.size() != Entries().size())
        shownValues.resize(Entries().size());
    ShownValue& shown = shownValues[row];
    std::string value = Value(row);
    if (value != shown.value) {
        shown.fitted = Fitted(value);
        shown.value = std::move(value);
    }
    return shown.fitted;
}

void OptionsScreen::Enter()
{
    pointer.Forget();
    // The application lists the level sets on every entry, before any row reads them.
    app.ListLevelSets();
}

void OptionsScreen::Draw(SDL_Surface* screen)
{
    // A browsedTrack below 0 means nothing is being browsed yet, so browsing starts from the
    // playing track.
    if (browsedTrack < 0)
        browsedTrack = app.musicIndex;

    Paint(screen);

    // The saved name follows the menu's choice, so a name from the settings
    // file that matched no folder is dropped here.
    app.SetSkinName(app.ChosenSkin());
    if (SDLApp::DesktopEdition())
        app.SetLevelSetName(app.ChosenLevelSet());

    CountDownTrack();
}

Outcome OptionsScreen::HandleInput()
{
    // leaving is cleared on every frame and set only by LeaveOptions with a forward direction.
    leaving = false;
    FollowPointer();
    // A click on Exit ends the frame before any key is read.
    if (leaving)
        return Outcome::Done;
    if (app.IsKeyDown(Key::Up, true))
        MoveArrow(-1);
    if (app.IsKeyDown(Key::Down, true))
        MoveArrow(+1);
    if (app.IsKeyDown(Key::Left, true))
        Change(-1);
    // Select acts like Right: on Exit it leaves, and on a flag it flips it.
    if (app.IsKeyDown(Key::Right, true) || app.IsKeyDown(Key::Select, true))
        Change(+1);

    // Wrapped only now, so a change in the frame of a move past either end
    // acts on no row.
    if (item < 0)
        item = RowCount() - 1;
    if (item >= RowCount())
        item = 0;
    return leaving ? Outcome::Done : Outcome::Stay;
}

bool OptionsScreen::HandleEvent(const SDL_Event& event)
{
    // RowAt is static, so the plain function converts to the RowAt callable with no captured
    // state.
    return pointer.Take(event, &OptionsScreen::RowAt);
}

int OptionsScreen::RowAt(int x, int y)
{
    return MenuPointer::RowOf(x, y, RowCount(), TarvolinApp::ArrowX, &OptionsScreen::RowY);
}

// Rows passed over by Up and Down take no pointer either; the wheel changes
// values only, so it never leaves the menu.
void OptionsScreen::FollowPointer()
{
    auto skipped = [this](int row) {
        const Entry& entry = Entries()[row];
        // Calls the entry's member predicate on this screen; rows without one are never skipped.
        return entry.skipped && (this->*entry.skipped)();
    };
    const int hovered = pointer.TakeHovered();
    if (hovered >= 0 && !skipped(hovered))
        item = hovered;
    for (const MenuPointer::Click& click : pointer.TakeClicks()) {
        // A wheel turn over Exit is dropped so the wheel cannot leave, and once a click has left
        // the menu the later clicks are ignored.
        if (skipped(click.row) || (click.wheel && click.row == ExitRow()) || leaving)
            continue;
        // A click moves the arrow to its row and changes it as Right (left button or wheel up) or
        // Left (right button or wheel down) would.
        item = click.row;
        Change(click.direction);
    }
}

void OptionsScreen::Prepare(SDL_Surface* scratch)
{
    app.PaintUnder(*this, scratch);
    // The track the menu shows first, left to be chosen there.
    const Sint32 browsed = browsedTrack;
    if (browsedTrack < 0)
        browsedTrack = app.musicIndex;
    Paint(scratch);
    // Putting the saved value back leaves browsedTrack as it was before Prepare ran.
    browsedTrack = browsed;
}

std::string OptionsScreen::Value(int row) const
{
    if (row < 0 || row >= RowCount())
        return {};
    const Entry& entry = Entries()[row];
    // A shown function comes first, then a flag as On or Off, then a number, either as digits or,
    // with names, as the name at that index. A musicMode of 2 shows "Single Song", and an index
    // outside the names shows empty.
    if (entry.shown)
        return (this->*entry.shown)();
    if (entry.flag)
        return app.*entry.flag ? "On" : "Off";
    if (!entry.number)
        return {};
    const Sint32 value = app.*entry.number;
    if (entry.names.empty())
        return std::to_string(value);
    if (value >= 0 && value < static_cast<Sint32>(entry.names.size()))
        return entry.names[value];
    return {};
}

void OptionsScreen::MoveArrow(int direction)
{
    auto skipped = [this](int row) {
        if (row < 0 || row >= RowCount())
            return false;
        const Entry& entry = Entries()[row];
        return entry.skipped && (this->*entry.skipped)();
    };
    item += direction;
    // Steps past skipped rows in the same direction: Down from "Music mode" (3) with "Music file"
    // skipped lands on 5. The range check lets item leave the table, and HandleInput wraps it.
    while (skipped(item))
        item += direction;
}

void OptionsScreen::Change(int direction)
{
    // An item off either end in the frame it moved there changes nothing.
    if (item < 0 || item >= RowCount())
        return;
    const Entry& entry = Entries()[item];
    // A change function comes before flag and number, and the changed hook runs after whichever
    // acted: "Play Music" flips its flag, then ApplyPlayMusic starts or stops the track.
    if (entry.change) {
        (this->*entry.change)(direction);
    } else if (entry.flag) {
        app.*entry.flag = !(app.*entry.flag);
    } else if (entry.number) {
        // A number member with no setting in the application is left as it is.
        if (const TarvolinApp::Setting* setting = TarvolinApp::SettingOf(entry.number))
            app.*entry.number = setting->range.Move(app.*entry.number, direction, app);
    }
    if (entry.changed)
        (this->*entry.changed)();
}

// A browsed track starts only once the countdown runs out, whatever Play
// Music says: browsing chooses the track to come.
void OptionsScreen::CountDownTrack()
{
    // Browsing sets trackDelay to 50 frames. At 1 the browsed track plays and becomes the chosen
    // one, and 0 means idle. Each new browse restarts the count, so only the last of a quick run
    // of browses plays.
    if (trackDelay == 1) {
        app.music.PlayIndex(browsedTrack);
        trackDelay = 0;
        app.musicIndex = browsedTrack;
    } else if (trackDelay > 1) {
        --trackDelay;
    }
}

std::string OptionsScreen::BrowsedTrackName() const
{
    if (app.musicIndex < app.music.Count())
        if (const SDLMusic* track = app.music.Track(browsedTrack))
            return FileNameOf(track->Path());
    return {};
}

std::string OptionsScreen::SkinShown() const
{
    // An index outside the listed skins shows empty.
    if (app.skinIndex >= 0 && app.skinIndex < static_cast<Sint32>(app.skins.size()))
        return app.skins[app.skinIndex];
    return {};
}

std::string OptionsScreen::BallSpeedShown() const
{
    return BallSpeed::Name(app.ballSpeed);
}

std::string OptionsScreen::PaddleSpeedShown() const
{
    return PaddleSpeed::Name(app.paddleSpeed);
}

std::string OptionsScreen::LevelSetShown() const
{
    // An index outside the listed level sets shows empty.
    if (app.levelSetIndex >= 0 && app.levelSetIndex < static_cast<Sint32>(app.levelSets.size()))
        return app.levelSets[app.levelSetIndex];
    return {};
}

// Browses within the range of the chosen track; the choice itself waits for
// the countdown.
void OptionsScreen::BrowseTrack(int direction)
{
    trackDelay = TrackDelayFrames;
    if (const TarvolinApp::Setting* setting = TarvolinApp::SettingOf(&TarvolinApp::musicIndex))
        browsedTrack = setting->range.Move(browsedTrack, direction, app);
}

void OptionsScreen::ChooseSkin(int direction)
{
    if (const TarvolinApp::Setting* setting = TarvolinApp::SettingOf(&TarvolinApp::skinName))
        app.skinIndex = setting->range.Move(app.skinIndex, direction, app);
}

void OptionsScreen::ChooseLevelSet(int direction)
{
    if (const TarvolinApp::Setting* setting = TarvolinApp::SettingOf(&TarvolinApp::levelSetName))
        app.levelSetIndex = setting->range.Move(app.levelSetIndex, direction, app);
}

void OptionsScreen::LeaveOptions(int direction)
{
    // Only a forward change (Right, Select or a left click) leaves and saves the settings; Left on
    // Exit does nothing.
    if (direction > 0) {
        leaving = true;
        app.SaveSettings();
    }
}

void OptionsScreen::ApplyPlayMusic()
{
    if (app.playMusic)
        app.PlayMusicAt(app.musicIndex);
    else
        app.StopMusicAt(app.musicIndex);
}

void OptionsScreen::ApplyMusicVolume()
{
    // The new volume goes to SDL_mixer at once, so it is heard while the menu is still open.
    Mix_VolumeMusic(app.musicVolume);
}

void OptionsScreen::ApplySoundVolume()
{
    // Channel -1 sets every mixer channel's volume, and the game-over sound then plays as a sample
    // at the new level.
    Mix_Volume(-1, app.fxVolume);
    app.gameOverSound.Play(app.fxVolume);
}

bool OptionsScreen::NotSingleSong() const
{
    return app.musicMode != TarvolinApp::SingleSong;
}
