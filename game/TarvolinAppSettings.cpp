// The settings, described once in Settings: their keys, members, defaults and
// ranges; the skin list the skin is chosen from; and "tarvolin.cfg", read
// once at start-up and written when the options menu is left through its
// "Exit" row.
#include "TarvolinApp.h"

#include "BallSpeed.h"
#include "ConfigFile.h"
#include "LevelSets.h"
#include "ListFolder.h"
#include "PaddleSpeed.h"
#include "RunFolder.h"
#include "fwLog.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const char* const SettingsFile = "tarvolin.cfg";
const std::string ImageFolder = "data/images/";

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

} // namespace

std::span<const TarvolinApp::Setting> TarvolinApp::Settings()
{
    using App = TarvolinApp;
    static constexpr Range Volume = {.low = 0, .high = 128, .step = 5};
    static constexpr Setting settings[] = {
        {.key = "Speed",
         .number = &App::speed,
         .initial = 200,
         .range = {.low = 50, .high = 250, .step = 5}},
        {.key = "MusicMode",
         .number = &App::musicMode,
         .initial = LevelMusic,
         .range = {.low = LevelMusic, .high = SingleSong, .wraps = true}},
        {.key = "MusicIndex",
         .number = &App::musicIndex,
         .initial = 0,
         .range = {.wraps = true, .last = &App::LastTrack}},
        {.key = "MusicVolume", .number = &App::musicVolume, .initial = 70, .range = Volume},
        {.key = "FXVolume", .number = &App::fxVolume, .initial = 100, .range = Volume},
        // Chosen in the menu by its index among the skins.
        {.key = "Skin",
         .text = &App::skinName,
         .range = {.wraps = true, .last = &App::LastSkin},
         .read = &App::ChooseSavedSkin},
        {.key = "PlayMusic", .flag = &App::playMusic, .initial = true},
        {.key = "ComputerPlayer", .flag = &App::computerPlayer, .initial = false},
        // The console plays at the handheld's pace only.
        {.key = "BallSpeed",
         .number = &App::ballSpeed,
         .initialOf = &BallSpeed::Default,
         .range = {.low = BallSpeed::Classic, .high = BallSpeed::Faster},
         .kept = &SDLApp::DesktopEdition},
        // The console steps the paddle at the handheld's pace and plays the
        // shipped levels only.
        {.key = "PaddleSpeed",
         .number = &App::paddleSpeed,
         .initial = PaddleSpeed::Classic,
         .range = {.low = PaddleSpeed::Classic, .high = PaddleSpeed::Faster},
         .kept = &SDLApp::DesktopEdition},
        // Chosen in the menu by its index among the sets.
        {.key = "LevelSet",
         .text = &App::levelSetName,
         .range = {.wraps = true, .last = &App::LastLevelSet},
         .read = &App::ChooseSavedLevelSet,
         .kept = &SDLApp::DesktopEdition,
         .quoted = true},
    };
    return settings;
}

const TarvolinApp::Setting* TarvolinApp::SettingOf(Sint32 TarvolinApp::*number)
{
    for (const Setting& setting : Settings())
        if (setting.number == number)
            return &setting;
    return nullptr;
}

const TarvolinApp::Setting* TarvolinApp::SettingOf(char (TarvolinApp::*text)[256])
{
    for (const Setting& setting : Settings())
        if (setting.text == text)
            return &setting;
    return nullptr;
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

bool TarvolinApp::Kept(const Setting& setting)
{
    return !setting.kept || setting.kept();
}

void TarvolinApp::InitApp()
{
    for (const Setting& setting : Settings()) {
        if (setting.number)
            this->*setting.number = setting.initialOf ? setting.initialOf() : setting.initial;
        else if (setting.flag)
            this->*setting.flag = setting.initial != 0;
        else if (setting.text)
            SetText(this->*setting.text, "");
    }
    skinIndex = 0;
    levelSetIndex = 0;

    skins.push_back("default");
    ListSkins();
    ListLevelSets();
    LoadSettings();
    // A set from a folder the player names (desktop only).
    if (const char* folder = GetOption("levels"); HasOption("levels") && folder && folder[0]) {
        levelsFolder = RunFolder::StartFile(folder);
        playField.UseLevelFolder(levelsFolder);
    }
    LoadScores();
    LoadKeptGame();
}

void TarvolinApp::ListSkins()
{
    // A working folder that cannot be named (gone, or deeper than the buffer)
    // leaves the default images as the only skin.
    char workingFolder[512];
    if (!getcwd(workingFolder, sizeof workingFolder))
        return;

    for (const std::string& name : ListFolder(ImageFolder.c_str())) {
        const std::string path = ImageFolder + name;
        struct stat info;
        if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            skins.push_back(name);
    }
}

void TarvolinApp::LoadSettings()
{
    ConfigFile config;
    // A missing or broken file keeps the defaults of every key not read; the
    // reader has logged why.
    config.Read(RunFolder::WrittenFile(SettingsFile));

    for (const Setting& setting : Settings()) {
        if (!Kept(setting) || !config.Has(setting.key))
            continue;
        if (setting.number) {
            this->*setting.number = config.GetInt(setting.key);
        } else if (setting.flag) {
            this->*setting.flag = config.GetBool(setting.key);
        } else if (setting.text) {
            const std::string value = config.Get(setting.key);
            // Refused rather than cut: a cut name could name another folder.
            if (value.size() >= sizeof(this->*setting.text)) {
                const std::string message =
                    std::string("TarvolinApp::LoadSettings - ") + setting.key + " name too long";
                theLog.Write(message.c_str(), value.c_str());
                continue;
            }
            SetText(this->*setting.text, value.c_str());
        }
        if (setting.read)
            (this->*setting.read)();
    }
}

void TarvolinApp::ChooseSavedSkin()
{
    // A name that matches no folder keeps the default images but stays in
    // skinName until the options menu shows.
    skinIndex = 0;
    for (size_t i = 1; i < skins.size(); ++i) {
        if (strcasecmp(skinName, skins[i].c_str()) == 0) {
            skinIndex = static_cast<Sint32>(i);
            return;
        }
    }
}

void TarvolinApp::SaveSettings()
{
    ConfigFile config;
    for (const Setting& setting : Settings()) {
        if (!Kept(setting))
            continue;
        if (setting.number)
            config.SetInt(setting.key, this->*setting.number);
        else if (setting.flag)
            config.SetBool(setting.key, this->*setting.flag);
        else if (setting.text)
            config.Set(setting.key, Written(setting, this->*setting.text));
    }
    // After the game's keys: what the shell keeps of its own (on the desktop,
    // the display); the shell reads those itself before the window opens.
    KeepShellSettings(config);
    // A failure is logged by the writer; the game goes on with the values it
    // holds.
    config.Write(RunFolder::WrittenFile(SettingsFile));
}

std::string TarvolinApp::Written(const Setting& setting, const char* text)
{
    if (!setting.quoted || text[0] == 0)
        return text;
    // The file has no way to write a quotation mark inside quotes.
    if (std::strchr(text, '"')) {
        const std::string message = std::string(setting.key) + " not kept: " + text;
        theLog.Write("TarvolinApp::SaveSettings", message.c_str());
        return "";
    }
    return std::string("\"") + text + "\"";
}

void TarvolinApp::SetSkinName(const char* name)
{
    SetText(skinName, name);
}

const char* TarvolinApp::ChosenSkin() const
{
    const bool chosen = skinIndex >= 1 && skinIndex < static_cast<Sint32>(skins.size());
    return chosen ? skins[skinIndex].c_str() : "";
}

Sint32 TarvolinApp::LastTrack() const
{
    return music.Count() - 1;
}

Sint32 TarvolinApp::LastSkin() const
{
    return static_cast<Sint32>(skins.size()) - 1;
}

void TarvolinApp::ListLevelSets()
{
    const std::string chosen = ChosenLevelSet();
    levelSets = {LevelSets::ShippedName};
    // The console plays the shipped levels only.
    if (DesktopEdition())
        for (const std::string& name : LevelSets(LevelSets::Root()).Names())
            levelSets.push_back(name);
    levelSetIndex = 0;
    for (size_t i = 1; i < levelSets.size(); ++i)
        if (levelSets[i] == chosen)
            levelSetIndex = static_cast<Sint32>(i);
}

void TarvolinApp::ChooseSavedLevelSet()
{
    levelSetIndex = 0;
    if (levelSetName[0] == 0 || LevelSets::ShippedName == std::string(levelSetName))
        return;
    for (size_t i = 1; i < levelSets.size(); ++i) {
        if (levelSets[i] == levelSetName) {
            levelSetIndex = static_cast<Sint32>(i);
            return;
        }
    }
    // Moved or deleted since the last run: the shipped levels are played.
    const std::string message = std::string("Level set \"") + levelSetName +
                                "\" is gone: playing " + LevelSets::ShippedName;
    theLog.Write("TarvolinApp::LoadSettings", message.c_str());
    SetText(levelSetName, "");
}

void TarvolinApp::SetLevelSetName(const char* name)
{
    SetText(levelSetName, name);
}

const char* TarvolinApp::ChosenLevelSet() const
{
    const bool chosen = levelSetIndex >= 1 && levelSetIndex < static_cast<Sint32>(levelSets.size());
    return chosen ? levelSets[levelSetIndex].c_str() : "";
}

Sint32 TarvolinApp::LastLevelSet() const
{
    return static_cast<Sint32>(levelSets.size()) - 1;
}

void TarvolinApp::SetText(char (&text)[256], const char* value)
{
    // Clears all of it, so nothing of a longer value is left behind.
    std::memset(text, 0, sizeof text);
    std::snprintf(text, sizeof text, "%s", value);
}
