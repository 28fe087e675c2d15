#include "fwSDLMusicManager.h"

#include "SDLApp.h"
#include "fwLog.h"

#include <dirent.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

fwSDLMusicManager* fwSDLMusicManager::instance = nullptr;

namespace {

// Runs on SDL_mixer's audio thread.
void MusicFinished()
{
    SDLApp::NotifyMusicFinished();
}

const char* FileNameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

fwSDLMusicManager::fwSDLMusicManager()
{
    if (instance)
        throw "MusicManager already created!";
    instance = this;
    Mix_HookMusicFinished(MusicFinished);
}

fwSDLMusicManager::~fwSDLMusicManager()
{
    Mix_HookMusicFinished(nullptr);
    instance = nullptr;
}

fwSDLMusicManager* fwSDLMusicManager::Instance()
{
    return instance;
}

void fwSDLMusicManager::ScanDirectory(const char* dir)
{
    if (!dir)
        dir = "";
    DIR* folder = opendir(dir);
    if (!folder) {
        std::perror("Unable to open directory");
        std::exit(1);
    }
    while (const dirent* entry = readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        char path[SDLMusic::PathSize];
        int length = std::snprintf(path, sizeof path, "%s%s", dir, entry->d_name);
        // A cut path would name another file, so such an entry is left out.
        if (length < 0 || length >= static_cast<int>(sizeof path)) {
            theLog.Write("fwSDLMusicManager::ScanDirectory - Path too long", entry->d_name);
            continue;
        }
        Add(new SDLMusic(path));
    }
    closedir(folder);
}

int fwSDLMusicManager::IndexOfName(const char* name) const
{
    if (!name)
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (const SDLMusic* track = Track(i))
            if (strcasecmp(FileNameOf(track->Path()), name) == 0)
                return i;
    return -1;
}

bool fwSDLMusicManager::PlayByName(const char* name)
{
    if (!name)
        return false;
    for (int i = 0; i < Count(); ++i) {
        const SDLMusic* track = Track(i);
        if (track && std::strcmp(FileNameOf(track->Path()), name) == 0) {
            PlayIndex(i);
            return true;
        }
    }
    return false;
}

void fwSDLMusicManager::PlayIndex(int index)
{
    if (current) {
        current->Stop();
        current->Unload();
        current = nullptr;
    }
    SDLMusic* track = Track(index);
    if (!track)
        return;
    current = track;
    current->Reload();
    current->Play(60, true, 0);
}

SDLMusic* fwSDLMusicManager::Track(int index) const
{
    // Add accepts any object, so the member's type is checked.
    return dynamic_cast<SDLMusic*>(At(index));
}
