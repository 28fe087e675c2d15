// The options menu: its rows, described once in OptionsEntries, drive what
// the menu shows and what Left and Right (or Select) change. The settings
// the rows change, with their ranges, are described in
// TarvolinAppSettings.cpp.
#include "TarvolinApp.h"

#include "ConsoleKeys.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// Frames between the last browse on "Music file" and the track starting,
// so that paging through the list does not start every track on the way.
constexpr int TrackDelayFrames = 50;

constexpr const char* MusicModeNames[] = {"Level", "Radom", "Single Song"};

// value + delta kept within [low, high]. Values read from the settings file
// may lie anywhere in the int range, so the sum is taken in a wider type.
Sint32 StepWithin(Sint32 value, int delta, long long low, long long high)
{
    long long result = static_cast<long long>(value) + delta;
    if (result < low)
        result = low;
    if (result > high)
        result = high;
    return static_cast<Sint32>(result);
}

const char* FileNameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

std::span<const TarvolinApp::OptionsEntry> TarvolinApp::OptionsEntries()
{
    using App = TarvolinApp;
    static constexpr OptionsEntry entries[] = {
        {.label = "Play Music", .flag = &App::playMusic, .changed = &App::ApplyPlayMusic},
        {.label = "Music Volume", .number = &App::musicVolume, .changed = &App::ApplyMusicVolume},
        {.label = "Sound Volume", .number = &App::fxVolume, .changed = &App::ApplySoundVolume},
        {.label = "Music mode", .number = &App::musicMode, .names = MusicModeNames},
        // Passed over unless the mode is "Single Song".
        {.label = "Music file",
         .shown = &App::BrowsedTrackName,
         .change = &App::BrowseTrack,
         .skipped = &App::NotSingleSong},
        {.label = "Computer Player", .flag = &App::computerPlayer},
        {.label = "Speed Mhz", .number = &App::speed},
        {.label = "Skin", .shown = &App::SkinShown, .change = &App::ChooseSkin},
        {.label = "Exit", .change = &App::LeaveOptions},
    };
    static_assert(std::size(entries) == OptionRowCount, "one OptionRow for each row");
    return entries;
}

Sint32 TarvolinApp::Range::Move(Sint32 value, int direction, const TarvolinApp& app) const
{
    const Sint32 top = last ? (app.*last)() : high;
    if (wraps) {
        if (direction > 0)
            return value >= top ? low : value + 1;
        return value <= low ? top : value - 1;
    }
    if (direction > 0)
        return StepWithin(value, step, INT32_MIN, top);
    return StepWithin(value, -step, low, INT32_MAX);
}

void TarvolinApp::PaintOptions(SDL_Surface* screen)
{
    const std::span<const OptionsEntry> entries = OptionsEntries();
    for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
        menuFont.DrawText(screen, OptionsLabelX, OptionsRowY(row), entries[row].label);
        const std::string value = OptionsValue(row);
        if (!value.empty())
            menuFont.DrawText(screen, OptionsValueX, OptionsRowY(row), value.c_str());
    }
    for (const PlacedText& line : OptionsTitleLines())
        DrawPlaced(screen, line);
    arrow.Draw(screen, ArrowX, OptionsRowY(optionsItem) + OptionsArrowDrop);
}

void TarvolinApp::DrawOptions(SDL_Surface* screen)
{
    if (browsedTrack < 0)
        browsedTrack = musicIndex;

    PaintOptions(screen);

    // The saved name follows the menu's choice, so a name from the settings
    // file that matched no folder is dropped here.
    const bool validSkin = skinIndex >= 0 && skinIndex < static_cast<Sint32>(skins.size());
    SetSkinName(validSkin && skinIndex >= 1 ? skins[skinIndex].c_str() : "");

    CountDownTrack();

    if (IsKeyDown(Key::Up, true))
        MoveOptionsArrow(-1);
    if (IsKeyDown(Key::Down, true))
        MoveOptionsArrow(+1);
    if (IsKeyDown(Key::Left, true))
        ChangeOption(-1);
    if (IsKeyDown(Key::Right, true) || IsKeyDown(Key::Select, true))
        ChangeOption(+1);

    // Wrapped only now, so a change in the frame of a move past either end
    // acts on no row.
    if (optionsItem < 0)
        optionsItem = OptionRowCount - 1;
    if (optionsItem >= OptionRowCount)
        optionsItem = 0;
}

std::string TarvolinApp::OptionsValue(int row) const
{
    if (row < 0 || row >= OptionRowCount)
        return {};
    const OptionsEntry& entry = OptionsEntries()[row];
    if (entry.shown)
        return (this->*entry.shown)();
    if (entry.flag)
        return this->*entry.flag ? "On" : "Off";
    if (!entry.number)
        return {};
    const Sint32 value = this->*entry.number;
    if (entry.names.empty())
        return std::to_string(value);
    if (value >= 0 && value < static_cast<Sint32>(entry.names.size()))
        return entry.names[value];
    return {};
}

void TarvolinApp::MoveOptionsArrow(int direction)
{
    auto skipped = [this](int row) {
        if (row < 0 || row >= OptionRowCount)
            return false;
        const OptionsEntry& entry = OptionsEntries()[row];
        return entry.skipped && (this->*entry.skipped)();
    };
    optionsItem += direction;
    while (skipped(optionsItem))
        optionsItem += direction;
}

void TarvolinApp::ChangeOption(int direction)
{
    if (optionsItem < 0 || optionsItem >= OptionRowCount)
        return;
    const OptionsEntry& entry = OptionsEntries()[optionsItem];
    if (entry.change) {
        (this->*entry.change)(direction);
    } else if (entry.flag) {
        this->*entry.flag = !(this->*entry.flag);
    } else if (entry.number) {
        if (const Setting* setting = SettingOf(entry.number))
            this->*entry.number = setting->range.Move(this->*entry.number, direction, *this);
    }
    if (entry.changed)
        (this->*entry.changed)();
}

// A browsed track starts only once the countdown runs out, whatever Play
// Music says: browsing chooses the track to come.
void TarvolinApp::CountDownTrack()
{
    if (trackDelay == 1) {
        music.PlayIndex(browsedTrack);
        trackDelay = 0;
        musicIndex = browsedTrack;
    } else if (trackDelay > 1) {
        --trackDelay;
    }
}

std::string TarvolinApp::BrowsedTrackName() const
{
    if (musicIndex < music.Count())
        if (const SDLMusic* track = music.Track(browsedTrack))
            return FileNameOf(track->Path());
    return {};
}

std::string TarvolinApp::SkinShown() const
{
    if (skinIndex >= 0 && skinIndex < static_cast<Sint32>(skins.size()))
        return skins[skinIndex];
    return {};
}

// Browses within the range of the chosen track; the choice itself waits for
// the countdown.
void TarvolinApp::BrowseTrack(int direction)
{
    trackDelay = TrackDelayFrames;
    if (const Setting* setting = SettingOf(&TarvolinApp::musicIndex))
        browsedTrack = setting->range.Move(browsedTrack, direction, *this);
}

void TarvolinApp::ChooseSkin(int direction)
{
    if (const Setting* setting = SettingOf(&TarvolinApp::skinName))
        skinIndex = setting->range.Move(skinIndex, direction, *this);
}

void TarvolinApp::LeaveOptions(int direction)
{
    if (direction > 0) {
        state = MainMenu;
        SaveSettings();
    }
}

void TarvolinApp::ApplyPlayMusic()
{
    if (playMusic)
        PlayMusicAt(musicIndex);
    else
        StopMusicAt(musicIndex);
}

void TarvolinApp::ApplyMusicVolume()
{
    Mix_VolumeMusic(musicVolume);
}

void TarvolinApp::ApplySoundVolume()
{
    Mix_Volume(-1, fxVolume);
    gameOverSound.Play(fxVolume);
}

bool TarvolinApp::NotSingleSong() const
{
    return musicMode != SingleSong;
}

Sint32 TarvolinApp::LastTrack() const
{
    return music.Count() - 1;
}

Sint32 TarvolinApp::LastSkin() const
{
    return static_cast<Sint32>(skins.size()) - 1;
}
