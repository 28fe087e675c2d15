// A short sound sample (brick hit, game over) played on any free mixer
// channel, or on the channel of the effect that has played longest when none
// is free. The mixer itself is opened by the application shell; the game
// gives it Channels channels for its effects (OpenChannels).
#pragma once

#include "fwObject.h"

#include <SDL_mixer.h>

class SDLSoundFX : public fwObject {
public:
    SDLSoundFX();
    ~SDLSoundFX() override;

    SDLSoundFX(const SDLSoundFX&) = delete;
    SDLSoundFX& operator=(const SDLSoundFX&) = delete;

    // Effect channels the game mixes. At the busiest moments measured in the
    // shipped levels 19 sounds play at once (a ball that grinds along steel
    // bricks starts their sound every frame, each lasting 18 frames); the
    // rest is room for a busier game. Idle channels cost nothing to mix.
    static constexpr int Channels = 24;
    // Gives the open mixer Channels channels; nothing without a sound device.
    // Channel volumes set before apply only to the channels there were.
    static void OpenChannels();

    // Replaces the held sample with the file's (a regular file only). On
    // failure none is held.
    virtual bool LoadFromFile(const char* path);
    // Starts the sample once on the first free channel, or with every channel
    // busy on the channel of the effect that has played longest, and gives
    // the sample that volume (0 to 128), which it keeps for later plays.
    // False when no sample is held or no channel can play it; a run of such
    // failures is logged once.
    virtual bool Play(int volume);
    // Lets go of the sample: the sound is silent until loaded again.
    void Release();

private:
    Mix_Chunk* sample = nullptr;
    // Set while plays fail, so a run of failures is logged once.
    static bool failing;
};
