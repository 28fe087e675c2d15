#include "SDLMusic.h"

#include "AudioDevice.h"
#include "fwLog.h"
#include "fwSDLMusicManager.h"

#include <cstdio>

SDLMusic::SDLMusic(const char* file)
{
    std::snprintf(path, sizeof path, "%s", file ? file : "");
}

SDLMusic::~SDLMusic()
{
    // The list must not go on pointing at a track that is gone.
    fwSDLMusicManager* manager = fwSDLMusicManager::Instance();
    if (manager && manager->current == this)
        manager->current = nullptr;
    if (music)
        Mix_FreeMusic(music);
}

bool SDLMusic::LoadFromFile(const char* file)
{
    if (music) {
        if (Mix_PlayingMusic())
            Mix_HaltMusic();
        Mix_FreeMusic(music);
        music = nullptr;
    }
    // Without a sound device a track is silence: loaded, and never played.
    if (!AudioDeviceOpen()) {
        loaded = true;
        return true;
    }
    music = Mix_LoadMUS(file ? file : "");
    if (!music) {
        theLog.Write("SDLMusic::LoadFromFile", Mix_GetError());
        loaded = false;
        return false;
    }
    loaded = true;
    return true;
}

bool SDLMusic::Reload()
{
    return LoadFromFile(path);
}

bool SDLMusic::Unload()
{
    if (!music)
        return false;
    if (playing)
        Stop();
    Mix_FreeMusic(music);
    music = nullptr;
    loaded = false;
    return true;
}

bool SDLMusic::Play(int volume, bool, int)
{
    if (!AudioDeviceOpen() || Mix_PlayingMusic())
        return false;
    playing = false;
    if (volume >= 0)
        Mix_VolumeMusic(volume);
    if (Mix_PlayMusic(music, 1) == -1) {
        theLog.Write("SDLMusic::Play", Mix_GetError());
        return false;
    }
    playing = true;
    if (fwSDLMusicManager* manager = fwSDLMusicManager::Instance())
        manager->current = this;
    return true;
}

bool SDLMusic::Stop()
{
    playing = false;
    if (Mix_PlayingMusic()) {
        Mix_FadeOutMusic(1000);
        return true;
    }
    return false;
}

bool SDLMusic::IsPlaying()
{
    return Mix_PlayingMusic() ? playing : false;
}
