#include "MusicPreview.h"

#include "RegularFileRW.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* Option = "--play-music=";

int Fail(const std::string& text)
{
    std::fprintf(stderr, "tarvolin: %s\n", text.c_str());
    return 1;
}

// Plays the track once on the open mixer. Only a regular file is opened:
// the mixer's own open would wait for ever on a FIFO. The track streams from
// the file while it plays, so the file stays open until the track is freed.
int Play(const std::string& path)
{
    std::string problem;
    SDL_RWops* stream = OpenRegularFileRW(path.c_str(), problem);
    if (!stream)
        return Fail("cannot play " + path + ": " + problem);
    int status = 0;
    Mix_Music* music = Mix_LoadMUSType_RW(stream, MUS_NONE, 0);
    if (!music) {
        status = Fail("cannot play " + path + ": " + Mix_GetError());
    } else {
        Mix_PlayMusic(music, 1);
        while (Mix_PlayingMusic())
            SDL_Delay(50);
        Mix_FreeMusic(music);
    }
    SDL_RWclose(stream);
    return status;
}

} // namespace

namespace MusicPreview {

const char* Requested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], Option, std::strlen(Option)) == 0)
            return argv[i] + std::strlen(Option);
    return nullptr;
}

int Run(const char* track)
{
    // A name in the music folder, never a path out of it.
    if (track[0] == '\0' || std::strpbrk(track, "/\\") || std::strcmp(track, "..") == 0)
        return Fail(std::string("--play-music wants the name of a track in data/music/, not \"") +
                    track + "\"");
    if (SDL_Init(SDL_INIT_AUDIO) < 0)
        return Fail(std::string("cannot start the sound: ") + SDL_GetError());
    int status = 0;
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) < 0) {
        status = Fail(std::string("cannot open the sound: ") + Mix_GetError());
    } else {
        const std::string path = std::string("data/music/") + track;
        status = Play(path);
        Mix_CloseAudio();
    }
    SDL_Quit();
    return status;
}

} // namespace MusicPreview
