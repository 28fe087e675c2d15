#include "RegularFileRW.h"

#include "RegularFile.h"

SDL_RWops* OpenRegularFileRW(const char* path, std::string& problem)
{
    FileHandle file = OpenRegularFile(path, &problem);
    if (!file)
        return nullptr;
    SDL_RWops* stream = SDL_RWFromFP(file.get(), 1);
    if (!stream) {
        problem = SDL_GetError();
        return nullptr;
    }
    // The stream closes the file from now on.
    file.release();
    return stream;
}
