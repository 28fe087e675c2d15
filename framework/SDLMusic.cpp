#include "SDLMusic.h"

#include "AudioDevice.h"
#include "RegularFile.h"
#include "RegularFileRW.h"
#include "fwLog.h"
#include "fwSDLMusicManager.h"

#include <cstdio>
#include <string>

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
    Release();
}

void SDLMusic::Release()
{
    if (music)
        Mix_FreeMusic(music);
    music = nullptr;
    // Closed here, not by the mixer: SDL_mixer leaves a stream it was given
    // to close open when the load fails.
    if (stream)
        SDL_RWclose(stream);
    stream = nullptr;
}

bool SDLMusic::LoadFromFile(const char* file)
{
    if (music && Mix_PlayingMusic())
        Mix_HaltMusic();
    Release();
    // Only a regular file: the mixer's own open would wait for ever on a
    // FIFO. Opened even without a sound device, so such a file is refused
    // the same way everywhere.
    std::string problem;
    stream = OpenRegularFileRW(file ? file : "", problem);
    if (!stream) {
        theLog.Write("SDLMusic::LoadFromFile", FileProblem(file, problem).c_str());
        loaded = false;
        return false;
    }
    // Without a sound device a track is silence: loaded, and never played.
    if (!AudioDeviceOpen()) {
        Release();
        loaded = true;
        return true;
    }
    // The format is told by the file's first bytes. The track streams from
    // the file while it plays.
    music = Mix_LoadMUSType_RW(stream, MUS_NONE, 0);
    if (!music) {
        theLog.Write("SDLMusic::LoadFromFile", FileProblem(file, Mix_GetError()).c_str());
        Release();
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
    Release();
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
