// Whether the mixer has a sound device. A desktop without one plays on
// silently: the shell leaves the mixer closed, and every sample and track
// then loads as silence and never plays, without a word in the log.
#pragma once

#include <SDL_mixer.h>

inline bool AudioDeviceOpen()
{
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}
