/* What the music costs on the console's processor: SDL_mixer opens the
 * game's mixer (22,050 Hz, 16-bit, stereo, 512-sample buffers) on SDL's disk
 * audio driver, which hands every mixed buffer to a file (/dev/null) at once
 * instead of waiting for a sound card, so the audio thread mixes as fast as
 * the processor goes. The program loads a track and either plays it once to
 * its end or mixes the same number of seconds without it, and prints the
 * seconds of sound mixed. bench/console/count.sh counts the instructions of
 * all the program's threads in both runs; the difference per second of sound
 * is what playing the track costs (decoding and mixing it; loading it is in
 * both runs).
 *
 * SDL_mixer hands modules to libmikmod and sets it to its high-quality mixer
 * (four times oversampled, interpolating), as the desktop game leaves it.
 * "play-console" switches libmikmod to its standard interpolating mixer
 * first, as the console game's start-up does (shell/SDLAppConsole.cpp).
 *   music_cost TRACK play            plays the track to its end
 *   music_cost TRACK play-console    the same with the console's mixer
 *   music_cost TRACK SECONDS         loads it, mixes SECONDS without music */
#include <SDL.h>
#include <SDL_mixer.h>
#include <mikmod.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { Rate = 22050, BytesPerSecond = Rate * 4 };

static SDL_sem* done;
static volatile long mixed;     /* bytes mixed so far */
static long wanted = -1;        /* silent run: bytes to mix, then done */
static volatile long playedBytes = -1;

/* Runs on the audio thread after each buffer is mixed. */
static void CountMixed(void* unused, Uint8* stream, int length)
{
    (void)unused;
    (void)stream;
    mixed += length;
    if (wanted >= 0 && mixed >= wanted) {
        wanted = -1;
        SDL_SemPost(done);
    }
}

/* Runs on the audio thread, inside the mixing of the buffer where the track
 * ended: what was mixed before that buffer was music. */
static void MusicFinished(void)
{
    playedBytes = mixed;
    SDL_SemPost(done);
}

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    if (SDL_Init(SDL_INIT_AUDIO) < 0 || Mix_OpenAudio(Rate, AUDIO_S16LSB, 2, 512) < 0)
        return 2;
    const int console = strcmp(argv[2], "play-console") == 0;
    /* Paused, the audio thread only hands silence on while the track loads. */
    SDL_PauseAudio(1);
    /* Before the track loads: the restart drops what libmikmod holds. */
    if (console) {
        md_mode &= ~DMODE_HQMIXER;
        if (MikMod_Reset(""))
            return 1;
    }
    done = SDL_CreateSemaphore(0);
    Mix_Music* music = Mix_LoadMUS(argv[1]);
    if (!music || !done)
        return 1;
    const int play = console || strcmp(argv[2], "play") == 0;
    SDL_LockAudio();
    if (play) {
        Mix_HookMusicFinished(MusicFinished);
        if (Mix_PlayMusic(music, 1) < 0)
            return 1;
    } else {
        wanted = mixed + (long)(atof(argv[2]) * BytesPerSecond);
    }
    Mix_SetPostMix(CountMixed, NULL);
    SDL_UnlockAudio();
    SDL_PauseAudio(0);
    SDL_SemWait(done);
    Mix_CloseAudio();
    printf("%.3f\n", (play ? playedBytes : mixed) / (double)BytesPerSecond);
    Mix_FreeMusic(music);
    SDL_DestroySemaphore(done);
    SDL_Quit();
    return 0;
}
