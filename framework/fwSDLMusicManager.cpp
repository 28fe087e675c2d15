#include "fwSDLMusicManager.h"

#include "ListFolder.h"
#include "SDLApp.h"
#include "fwLog.h"

#include <strings.h>

#include <cstdio>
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
    for (const std::string& name : ListFolder(dir)) {
        char path[SDLMusic::PathSize];
        int length = std::snprintf(path, sizeof path, "%s%s", dir, name.c_str());
        // A cut path would name another file, so such an entry is left out.
        if (length < 0 || length >= static_cast<int>(sizeof path)) {
            theLog.Write("fwSDLMusicManager::ScanDirectory - Path too long", name.c_str());
            continue;
        }
        Add(new SDLMusic(path));
    }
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
    nextIndex = index;
    switching = true;
    // Freeing a track that fades out would wait for the fade inside SDL_mixer,
    // freezing the game for a second: the change finishes in Update instead.
    if (current && current->Stop())
        return;
    FinishSwitch();
}

void fwSDLMusicManager::Update()
{
    if (switching && !Mix_PlayingMusic())
        FinishSwitch();
}

void fwSDLMusicManager::FinishSwitch()
{
    switching = false;
    if (current) {
        current->Unload();
        current = nullptr;
    }
    SDLMusic* track = Track(nextIndex);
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
