/* What decoding the music costs on the console's processor: SDL_mixer loads a
 * track as a sample, decoding all of it at once into the mixer's format
 * (22,050 Hz, 16-bit, stereo), and the program prints the seconds of sound it
 * got. bench/console/count.sh counts the main thread's instructions of a run
 * that decodes and of one that only opens the mixer; the difference per
 * second of sound is the decoder's price.
 *   music_cost TRACK decode|open */
#include <SDL.h>
#include <SDL_mixer.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char** argv)
{
    if (argc != 3 || SDL_Init(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) < 0)
        return 2;
    double seconds = 0;
    if (strcmp(argv[2], "decode") == 0) {
        Mix_Chunk* chunk = Mix_LoadWAV(argv[1]);
        if (!chunk)
            return 1;
        seconds = chunk->alen / (22050.0 * 4);
        Mix_FreeChunk(chunk);
    }
    printf("%.3f\n", seconds);
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
