#include "SDLSoundFX.h"

#include "AudioDevice.h"
#include "FileExists.h"
#include "fwLog.h"

SDLSoundFX::SDLSoundFX() = default;

SDLSoundFX::~SDLSoundFX()
{
    Release();
}

bool SDLSoundFX::LoadFromFile(const char* path)
{
    Release();
    if (!FileExists(path)) {
        theLog.Write("SDLSoundFX::LoadFromFile - File not found", path ? path : "");
        return false;
    }
    // Without a sound device a sample is silence: loaded, and never played.
    if (!AudioDeviceOpen()) {
        loaded = true;
        return true;
    }
    sample = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    if (!sample) {
        theLog.Write("SDLSoundFX::LoadFromFile", Mix_GetError());
        return false;
    }
    loaded = true;
    return true;
}

bool SDLSoundFX::Play(int volume)
{
    if (!sample || !AudioDeviceOpen())
        return false;
    if (Mix_PlayChannel(-1, sample, 0) == -1) {
        theLog.Write("SDLSoundFX::Play", Mix_GetError());
        return false;
    }
    // Applies to the playing just started as well: the mixer reads the
    // sample's volume as it mixes.
    Mix_VolumeChunk(sample, volume);
    return true;
}

void SDLSoundFX::Release()
{
    if (sample) {
        // The mixer halts any channel still playing the sample first.
        Mix_FreeChunk(sample);
        sample = nullptr;
    }
    loaded = false;
}
