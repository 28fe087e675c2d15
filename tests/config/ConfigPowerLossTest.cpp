// The settings file when the game dies while saving it (the handheld switched
// off, the process killed): whatever moment the save is stopped at, the next
// start must find the old settings or the new ones, complete, and nothing
// beside them that could pass for the settings file.
#include "ConfigFile.h"

#include "SaveKiller.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr unsigned Seed = 20240615;
constexpr int Kills = 300;
// Long enough for several complete saves, short enough to land inside one.
constexpr int MaxDelayMicroseconds = 4000;

// The game's defaults, as it saves them.
ConfigFile Defaults()
{
    ConfigFile config;
    config.SetInt("Speed", 200);
    config.SetInt("MusicMode", 0);
    config.SetInt("MusicIndex", 0);
    config.SetInt("MusicVolume", 70);
    config.SetInt("FXVolume", 100);
    config.Set("Skin", "");
    config.SetBool("PlayMusic", true);
    config.SetBool("ComputerPlayer", false);
    return config;
}

// Settings changed in the options menu: other values, another length.
ConfigFile Changed()
{
    ConfigFile config;
    config.SetInt("Speed", 135);
    config.SetInt("MusicMode", 2);
    config.SetInt("MusicIndex", 11);
    config.SetInt("MusicVolume", 5);
    config.SetInt("FXVolume", 0);
    config.Set("Skin", "classic-with-a-longer-folder-name");
    config.SetBool("PlayMusic", false);
    config.SetBool("ComputerPlayer", true);
    return config;
}

const std::string DefaultsText =
    "Speed=200\nMusicMode=0\nMusicIndex=0\nMusicVolume=70\nFXVolume=100\nSkin=\nPlayMusic=true\n"
    "ComputerPlayer=false\n";
const std::string ChangedText = "Speed=135\nMusicMode=2\nMusicIndex=11\nMusicVolume=5\nFXVolume="
                                "0\nSkin=classic-with-a-longer-folder-name\n"
                                "PlayMusic=false\nComputerPlayer=true\n";

TEST(ConfigPowerLossTest, KilledSaveLeavesTheOldOrTheNewSettings)
{
    TempDir dir;
    const std::string path = dir.File("tarvolin.cfg");
    const ConfigFile defaults = Defaults();
    const ConfigFile changed = Changed();
    ASSERT_TRUE(defaults.Write(path));

    SaveKiller killer(Seed, MaxDelayMicroseconds);
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(killer.KillDuring([&] { return changed.Write(path) && defaults.Write(path); }))
            << "the saving process ended by itself or did not start";

        const std::string text = TempDir::Read(path);
        ASSERT_TRUE(text == DefaultsText || text == ChangedText) << '"' << text << '"';
        ConfigFile read;
        ASSERT_TRUE(read.Read(path));
        EXPECT_EQ(read.Entries(), (text == DefaultsText ? defaults : changed).Entries());
    }

    // A save stopped before its rename leaves its temporary file behind: one
    // fixed name that extends "tarvolin.cfg", which the game never reads and
    // the next save reuses, so leftovers never pile up.
    std::vector<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename() != "tarvolin.cfg")
            others.push_back(entry.path().filename().string());
    EXPECT_TRUE(others.empty() || others == std::vector<std::string>{"tarvolin.cfg.new"})
        << testing::PrintToString(others);
    // Leftovers do not stand in the way of the next save.
    ASSERT_TRUE(changed.Write(path));
    EXPECT_EQ(TempDir::Read(path), ChangedText);
}

} // namespace
