// The eight settings: their defaults, the skin list they choose from, and
// "tarvolin.cfg", read once at start-up and written when the options menu is
// left through its "Exit" row.
#include "TarvolinApp.h"

#include "ConfigFile.h"
#include "ListFolder.h"
#include "fwLog.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

const char* const SettingsFile = "tarvolin.cfg";
const std::string ImageFolder = "data/images/";

} // namespace

void TarvolinApp::InitApp()
{
    musicVolume = 70;
    fxVolume = 100;
    playMusic = true;
    speed = 200;
    mainMenuItem = 0;
    optionsItem = 0;
    computerPlayer = false;
    SetSkinName("");
    musicMode = LevelMusic;
    musicIndex = 0;
    skinIndex = 0;

    skins.push_back("default");
    ListSkins();
    LoadSettings();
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
    config.Read(SettingsFile);

    if (config.Has("Speed"))
        speed = config.GetInt("Speed");
    if (config.Has("MusicMode"))
        musicMode = config.GetInt("MusicMode");
    if (config.Has("MusicIndex"))
        musicIndex = config.GetInt("MusicIndex");
    if (config.Has("MusicVolume"))
        musicVolume = config.GetInt("MusicVolume");
    if (config.Has("FXVolume"))
        fxVolume = config.GetInt("FXVolume");
    if (config.Has("PlayMusic"))
        playMusic = config.GetBool("PlayMusic");
    if (config.Has("ComputerPlayer"))
        computerPlayer = config.GetBool("ComputerPlayer");
    if (config.Has("Skin")) {
        skinIndex = 0;
        const std::string name = config.Get("Skin");
        if (name.size() < sizeof skinName)
            ChooseSavedSkin(name.c_str());
        else
            theLog.Write("TarvolinApp::LoadSettings - Skin name too long", name.c_str());
    }
}

void TarvolinApp::ChooseSavedSkin(const char* name)
{
    SetSkinName(name);
    // A name that matches no folder keeps the default images but stays in
    // skinName until the options menu shows.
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
    config.SetInt("Speed", speed);
    config.SetInt("MusicMode", musicMode);
    config.SetInt("MusicIndex", musicIndex);
    config.SetInt("MusicVolume", musicVolume);
    config.SetInt("FXVolume", fxVolume);
    config.Set("Skin", skinName);
    config.SetBool("PlayMusic", playMusic);
    config.SetBool("ComputerPlayer", computerPlayer);
    // A failure is logged by the writer; the game goes on with the values it
    // holds.
    config.Write(SettingsFile);
}

void TarvolinApp::SetSkinName(const char* name)
{
    // Clears all of it, so nothing of a longer name is left behind.
    std::memset(skinName, 0, sizeof skinName);
    std::snprintf(skinName, sizeof skinName, "%s", name);
}
