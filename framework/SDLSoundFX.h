// A short sound sample (brick hit, game over) played on any free mixer
// channel. The mixer itself is opened by the application shell.
#pragma once

#include "fwObject.h"

#include <SDL_mixer.h>

class SDLSoundFX : public fwObject {
public:
    SDLSoundFX();
    ~SDLSoundFX() override;

    SDLSoundFX(const SDLSoundFX&) = delete;
    SDLSoundFX& operator=(const SDLSoundFX&) = delete;

    // Replaces the held sample with the file's. On failure none is held.
    virtual bool LoadFromFile(const char* path);
    // Starts the sample once on the first free channel and gives the sample
    // that volume (0 to 128), which it keeps for later plays. False when no
    // sample is held or every channel is busy.
    virtual bool Play(int volume);

private:
    void Release();

    Mix_Chunk* sample = nullptr;
};
