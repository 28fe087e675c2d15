#include "SDLSoundFX.h"

#include "AudioDevice.h"
#include "FileExists.h"
#include "RegularFile.h"
#include "RegularFileRW.h"
#include "fwLog.h"

#include <string>

bool SDLSoundFX::failing = false;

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
    // Opened even without a sound device, so that a file the game could not
    // play with one (a FIFO, a folder) is refused the same way everywhere.
    std::string problem;
    SDL_RWops* stream = OpenRegularFileRW(path, problem);
    if (!stream) {
        theLog.Write("SDLSoundFX::LoadFromFile", FileProblem(path, problem).c_str());
        return false;
    }
    // Without a sound device a sample is silence: loaded, and never played.
    if (!AudioDeviceOpen()) {
        SDL_RWclose(stream);
        loaded = true;
        return true;
    }
    sample = Mix_LoadWAV_RW(stream, 1);
    if (!sample) {
        theLog.Write("SDLSoundFX::LoadFromFile", FileProblem(path, Mix_GetError()).c_str());
        return false;
    }
    loaded = true;
    return true;
}

void SDLSoundFX::OpenChannels()
{
    if (AudioDeviceOpen())
        Mix_AllocateChannels(Channels);
}

bool SDLSoundFX::Play(int volume)
{
    if (!sample || !AudioDeviceOpen())
        return false;
    int channel = Mix_PlayChannel(-1, sample, 0);
    // Every channel busy: the effect that has played longest is nearest its
    // end and the least missed, so the new sound takes its channel.
    if (channel == -1) {
        const int oldest = Mix_GroupOldest(-1);
        if (oldest != -1)
            channel = Mix_PlayChannel(oldest, sample, 0);
    }
    if (channel == -1) {
        // One line for a run of failures: a busy game would otherwise write
        // one for every sound it starts.
        if (!failing)
            theLog.Write("SDLSoundFX::Play", Mix_GetError());
        failing = true;
        return false;
    }
    failing = false;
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
