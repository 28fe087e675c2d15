// The three screens outside play: main menu, options and credits. Each draws
// the whole screen and reads the buttons once per frame; buttons act on
// release (the waiting form of IsKeyDown), so the screen stays still while
// one is held.
#include "TarvolinApp.h"

#include "ConsoleKeys.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>

namespace {

const char* const TitleLine = "Tarvolin";
const char* const OlderTitleLine = "Tarvolin 1.0";
const char* const ByLine = "by the Tarvolin team";

const char* const Acknowledgements[3] = {
    "SDL, SDL_image, SDL_mixer, SDL_ttf",
    "and SDL_gfx, for pictures and sound",
    "Roboto Condensed and DejaVu fonts",
};

constexpr int MainMenuRows = 4;
constexpr int OptionsRows = 9;

constexpr int LabelX = 40;
constexpr int ValueX = 170;
constexpr int FirstRowY = 10;
constexpr int RowSpacing = 20;

constexpr int VolumeStep = 5;
constexpr int MaxVolume = 128;
constexpr int SpeedStep = 5;
constexpr int MinSpeed = 50;
constexpr int MaxSpeed = 250;
// Frames between the last browse on "Music file" and the track starting,
// so that paging through the list does not start every track on the way.
constexpr int TrackDelayFrames = 50;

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

// value - 1, or last when that would fall below 0.
Sint32 Previous(Sint32 value, Sint32 last)
{
    return value <= 0 ? last : value - 1;
}

// value + 1, or 0 when that would pass last.
Sint32 Next(Sint32 value, Sint32 last)
{
    return value >= last ? 0 : value + 1;
}

const char* FileNameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

const char* OnOff(bool on)
{
    return on ? "On" : "Off";
}

} // namespace

void TarvolinApp::DrawMainMenu(SDL_Surface* screen)
{
    static const char* const items[MainMenuRows] = {"New Game", "Options", "Credits", "Exit"};
    for (int row = 0; row < MainMenuRows; ++row)
        titleFont.DrawText(screen, 40, 50 + 30 * row, items[row]);
    titleFont.DrawText(screen, 40, 190, TitleLine);
    titleFont.DrawText(screen, 40, 210, ByLine);
    arrow.Draw(screen, 15, 58 + 30 * mainMenuItem);

    if (IsKeyDown(Key::Up, true))
        --mainMenuItem;
    if (IsKeyDown(Key::Down, true))
        ++mainMenuItem;
    // The choice takes the row before wrapping, so Up on "New Game" and
    // Select in one frame choose nothing.
    if (IsKeyDown(Key::Select, true)) {
        static const Sint32 choices[MainMenuRows] = {NewGame, OptionsMenu, CreditsScreen, ExitGame};
        if (mainMenuItem >= 0 && mainMenuItem < MainMenuRows)
            state = choices[mainMenuItem];
    }
    if (mainMenuItem < 0)
        mainMenuItem = MainMenuRows - 1;
    if (mainMenuItem >= MainMenuRows)
        mainMenuItem = 0;
}

void TarvolinApp::DrawCredits(SDL_Surface* screen)
{
    textFont.DrawText(screen, 10, 30, "My Credits to:");
    for (int line = 0; line < 3; ++line)
        textFont.DrawText(screen, 30, 50 + 20 * line, Acknowledgements[line]);
    textFont.DrawText(screen, 30, 120, "All peopels that share there resources for free");
    textFont.DrawText(screen, 30, 150, "press select for menu");
    titleFont.DrawText(screen, 40, 190, TitleLine);
    titleFont.DrawText(screen, 40, 210, ByLine);

    if (IsKeyDown(Key::Select, true))
        state = MainMenu;
}

void TarvolinApp::DrawOptions(SDL_Surface* screen)
{
    if (browsedTrack < 0)
        browsedTrack = musicIndex;

    auto label = [&](int row, const char* text) {
        menuFont.DrawText(screen, LabelX, FirstRowY + RowSpacing * row, text);
    };
    auto value = [&](int row, const char* text) {
        menuFont.DrawText(screen, ValueX, FirstRowY + RowSpacing * row, text);
    };
    auto number = [&](int row, Sint32 n) {
        menuFont.DrawInt(screen, ValueX, FirstRowY + RowSpacing * row, n);
    };

    label(PlayMusicRow, "Play Music");
    value(PlayMusicRow, OnOff(playMusic));
    label(MusicVolumeRow, "Music Volume");
    number(MusicVolumeRow, musicVolume);
    label(SoundVolumeRow, "Sound Volume");
    number(SoundVolumeRow, fxVolume);
    label(MusicModeRow, "Music mode");
    static const char* const modes[3] = {"Level", "Radom", "Single Song"};
    if (musicMode >= 0 && musicMode < 3)
        value(MusicModeRow, modes[musicMode]);
    label(MusicFileRow, "Music file");
    if (musicIndex < music.Count())
        if (const SDLMusic* track = music.Track(browsedTrack))
            value(MusicFileRow, FileNameOf(track->Path()));
    label(ComputerPlayerRow, "Computer Player");
    value(ComputerPlayerRow, OnOff(computerPlayer));
    label(SpeedRow, "Speed Mhz");
    number(SpeedRow, speed);
    label(SkinRow, "Skin");
    const bool validSkin = skinIndex >= 0 && skinIndex < static_cast<Sint32>(skins.size());
    if (validSkin)
        value(SkinRow, skins[skinIndex].c_str());
    label(ExitRow, "Exit");

    // The saved name follows the menu's choice, so a name from the settings
    // file that matched no folder is dropped here.
    SetSkinName(validSkin && skinIndex >= 1 ? skins[skinIndex].c_str() : "");

    titleFont.DrawText(screen, 40, 190, OlderTitleLine);
    titleFont.DrawText(screen, 40, 210, ByLine);
    arrow.Draw(screen, 15, 12 + RowSpacing * optionsItem);

    // Runs whatever playMusic says: browsing chooses the track to come.
    if (trackDelay == 1) {
        music.PlayIndex(browsedTrack);
        trackDelay = 0;
        musicIndex = browsedTrack;
    } else if (trackDelay > 1) {
        --trackDelay;
    }

    // "Music file" is passed over unless the mode is "Single Song".
    if (IsKeyDown(Key::Up, true)) {
        --optionsItem;
        if (musicMode != SingleSong && optionsItem == MusicFileRow)
            optionsItem = MusicModeRow;
    }
    if (IsKeyDown(Key::Down, true)) {
        ++optionsItem;
        if (musicMode != SingleSong && optionsItem == MusicFileRow)
            optionsItem = ComputerPlayerRow;
    }
    if (IsKeyDown(Key::Left, true))
        ChangeOption(false);
    if (IsKeyDown(Key::Right, true) || IsKeyDown(Key::Select, true))
        ChangeOption(true);

    if (optionsItem < 0)
        optionsItem = OptionsRows - 1;
    if (optionsItem >= OptionsRows)
        optionsItem = 0;
}

void TarvolinApp::ChangeOption(bool increase)
{
    switch (optionsItem) {
    case PlayMusicRow: ToggleMusic(); break;
    case MusicVolumeRow:
        musicVolume = increase ? StepWithin(musicVolume, VolumeStep, INT32_MIN, MaxVolume)
                               : StepWithin(musicVolume, -VolumeStep, 0, INT32_MAX);
        Mix_VolumeMusic(musicVolume);
        break;
    case SoundVolumeRow:
        fxVolume = increase ? StepWithin(fxVolume, VolumeStep, INT32_MIN, MaxVolume)
                            : StepWithin(fxVolume, -VolumeStep, 0, INT32_MAX);
        Mix_Volume(-1, fxVolume);
        gameOverSound.Play(fxVolume);
        break;
    case MusicModeRow:
        musicMode = increase ? Next(musicMode, SingleSong) : Previous(musicMode, SingleSong);
        break;
    case MusicFileRow:
        trackDelay = TrackDelayFrames;
        browsedTrack = increase ? Next(browsedTrack, music.Count() - 1)
                                : Previous(browsedTrack, music.Count() - 1);
        break;
    case ComputerPlayerRow: computerPlayer = !computerPlayer; break;
    case SpeedRow:
        speed = increase ? StepWithin(speed, SpeedStep, INT32_MIN, MaxSpeed)
                         : StepWithin(speed, -SpeedStep, MinSpeed, INT32_MAX);
        break;
    case SkinRow:
        skinIndex = increase ? Next(skinIndex, static_cast<Sint32>(skins.size()) - 1)
                             : Previous(skinIndex, static_cast<Sint32>(skins.size()) - 1);
        break;
    case ExitRow:
        if (increase) {
            state = MainMenu;
            SaveSettings();
        }
        break;
    default: break;
    }
}

void TarvolinApp::ToggleMusic()
{
    if (playMusic) {
        playMusic = false;
        StopMusicAt(musicIndex);
    } else {
        playMusic = true;
        PlayMusicAt(musicIndex);
    }
}
