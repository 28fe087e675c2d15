// SDL's read stream of a media file (a picture, a font, a sound, a track, the
// window's icon), opened only as a regular file (OpenRegularFile). SDL_image,
// SDL_ttf and SDL_mixer open a name with fopen, which waits for ever on a FIFO
// that nothing writes to; handing them this stream instead keeps the game
// from hanging on such a file.
#pragma once

#include <SDL.h>

#include <string>

// The stream, which owns the file: closing the stream closes the file. Null
// when the file cannot be opened or is no regular file; problem then says
// why, in words for a log line.
SDL_RWops* OpenRegularFileRW(const char* path, std::string& problem);
