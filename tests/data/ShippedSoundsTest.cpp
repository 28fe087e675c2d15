// The two sound effects: valid WAV files in the mixer's own format, so no
// conversion happens at load, and of the lengths their uses call for.
#include "ShippedFiles.h"

#include <gtest/gtest.h>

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
};

} // namespace

TEST(ShippedDataSoundsTest, EffectsAre22050Hz16BitOfTheirLengths)
{
    struct Case {
        const char* file;
        double minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"sounds/hit.wav", 0.02, 0.15}, // plays on every brick contact
        {"sounds/gameover.wav", 0.8, 2.0},
    };
    for (const Case& c : cases) {
        Wav wav(DataPath(c.file));
        ASSERT_NE(nullptr, wav.samples) << c.file << ": " << SDL_GetError();
        EXPECT_EQ(22050, wav.spec.freq) << c.file;
        EXPECT_EQ(AUDIO_S16LSB, wav.spec.format) << c.file;
        EXPECT_GE(wav.Seconds(), c.minSeconds) << c.file;
        EXPECT_LE(wav.Seconds(), c.maxSeconds) << c.file;
    }
}
