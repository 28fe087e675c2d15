// One music track, streamed by SDL_mixer's single music player.
//
// The music list (fwSDLMusicManager) creates one per file of the music folder
// and loads a track only when it is about to play. Only one track plays at a
// time: Play refuses while any music is playing.
#pragma once

#include "fwObject.h"

#include <SDL_mixer.h>

class SDLMusic : public fwObject {
public:
    static constexpr int PathSize = 256;

    // Remembers the file, cut to 255 characters; nothing is loaded yet.
    explicit SDLMusic(const char* path = "");
    ~SDLMusic() override;

    SDLMusic(const SDLMusic&) = delete;
    SDLMusic& operator=(const SDLMusic&) = delete;

    // Loads the file in place of the held track (halting any music that
    // plays). The stored path stays as it is.
    virtual bool LoadFromFile(const char* file);
    // Loads the stored path.
    virtual bool Reload();
    // Frees the track, fading it out first when it plays; blocks until a
    // running fade-out has ended. False when nothing is held.
    virtual bool Unload();
    // Starts the track once at that music volume (a negative volume keeps the
    // current one). False, changing nothing, while any music plays. flag and
    // count have no effect.
    virtual bool Play(int volume, bool flag, int count);
    // Starts a one-second fade-out; false when no music plays.
    virtual bool Stop();
    // True while this track was started and music is still playing.
    virtual bool IsPlaying();

    const char* Path() const { return path; }

private:
    // Frees the track and closes the file it streams from.
    void Release();

    char path[PathSize] = {};
    bool playing = false;
    Mix_Music* music = nullptr;
    // The file the track streams from while it is held; the track owns it.
    SDL_RWops* stream = nullptr;
};
