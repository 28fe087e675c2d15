// The sound effects: valid WAV files in the mixer's own format, so no
// conversion happens at load, of the lengths their uses call for, and never
// at full scale, so that effects playing together do not clip.
#include "ShippedFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

struct Wav {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;

    explicit Wav(const std::string& path)
    {
        if (!SDL_LoadWAV(path.c_str(), &spec, &samples, &bytes))
            samples = nullptr;
    }
    ~Wav() { SDL_FreeWAV(samples); }
    Wav(const Wav&) = delete;
    Wav& operator=(const Wav&) = delete;

    double Seconds() const { return double(bytes) / (2 * spec.channels) / spec.freq; }

    // The largest sample, as a fraction of full scale.
    double Peak() const
    {
        int peak = 0;
        for (Uint32 i = 0; i + 1 < bytes; i += 2) {
            const int sample = static_cast<Sint16>(samples[i] | samples[i + 1] << 8);
            peak = std::max(peak, std::abs(sample));
        }
        return peak / 32768.0;
    }
};

} // namespace

TEST(ShippedDataSoundsTest, EffectsAre22050Hz16BitOfTheirLengths)
{
    struct Case {
        const char* file;
        double minSeconds, maxSeconds;
    };
    // The sounds of ball contacts and shots come many times a second and
    // stay short; the others mark moments of the game.
    const Case cases[] = {
        {"sounds/hit.wav", 0.02, 0.15}, // plays on every brick contact
        {"sounds/gameover.wav", 0.8, 2.0}, {"sounds/paddle.wav", 0.02, 0.3},
        {"sounds/wall.wav", 0.02, 0.3},    {"sounds/damage.wav", 0.02, 0.3},
        {"sounds/break.wav", 0.02, 0.3},   {"sounds/steel.wav", 0.02, 0.3},
        {"sounds/shot.wav", 0.02, 0.3},    {"sounds/powerup.wav", 0.15, 0.8},
        {"sounds/lost.wav", 0.3, 1.5},     {"sounds/cleared.wav", 0.5, 2.0},
    };
    for (const Case& c : cases) {
        Wav wav(DataPath(c.file));
        ASSERT_NE(nullptr, wav.samples) << c.file << ": " << SDL_GetError();
        EXPECT_EQ(22050, wav.spec.freq) << c.file;
        EXPECT_EQ(AUDIO_S16LSB, wav.spec.format) << c.file;
        EXPECT_GE(wav.Seconds(), c.minSeconds) << c.file;
        EXPECT_LE(wav.Seconds(), c.maxSeconds) << c.file;
        EXPECT_GT(wav.Peak(), 0.1) << c.file << ": nearly silent";
        EXPECT_LT(wav.Peak(), 0.8) << c.file << ": too close to clipping";
    }
}
