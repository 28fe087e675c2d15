// The sound effects: valid WAV files in the mixer's own format, so no
// conversion happens at load, of the lengths their uses call for, and never
// at full scale, so that effects playing together do not clip. The default
// set is data/sounds/ itself; each skin of data/images/ has its own set in
// data/sounds/<skin>/, the same files, each as long as the default one.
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

// The folders of the sound sets below data/: the default one and each skin's.
std::vector<std::string> SoundSets()
{
    std::vector<std::string> sets = {"sounds/"};
    for (const std::string& skin : SubFolders(DataPath("images")))
        sets.push_back("sounds/" + skin + "/");
    return sets;
}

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
        {"hit.wav", 0.02, 0.15}, // plays on every brick contact
        {"gameover.wav", 0.8, 2.0}, {"paddle.wav", 0.02, 0.3}, {"wall.wav", 0.02, 0.3},
        {"damage.wav", 0.02, 0.3},  {"break.wav", 0.02, 0.3},  {"steel.wav", 0.02, 0.3},
        {"shot.wav", 0.02, 0.3},    {"powerup.wav", 0.15, 0.8}, {"lost.wav", 0.3, 1.5},
        {"cleared.wav", 0.5, 2.0},
    };
    for (const std::string& set : SoundSets()) {
        for (const Case& c : cases) {
            const std::string file = set + c.file;
            Wav wav(DataPath(file));
            ASSERT_NE(nullptr, wav.samples) << file << ": " << SDL_GetError();
            EXPECT_EQ(22050, wav.spec.freq) << file;
            EXPECT_EQ(AUDIO_S16LSB, wav.spec.format) << file;
            EXPECT_EQ(1, wav.spec.channels) << file;
            EXPECT_GE(wav.Seconds(), c.minSeconds) << file;
            EXPECT_LE(wav.Seconds(), c.maxSeconds) << file;
            EXPECT_GT(wav.Peak(), 0.1) << file << ": nearly silent";
            EXPECT_LT(wav.Peak(), 0.8) << file << ": too close to clipping";
        }
    }
}

// The game times its effects to the sounds (a brick's debris to its break,
// the level's end to the fanfare), so a skin's sound lasts as long as the
// default one; the skin's folder holds nothing the default set lacks.
TEST(ShippedDataSoundsTest, EachSkinHasItsOwnSetTimedLikeTheDefaultOne)
{
    const std::vector<std::string> skins = SubFolders(DataPath("images"));
    ASSERT_FALSE(skins.empty());
    EXPECT_EQ(skins, SubFolders(DataPath("sounds")));
    std::vector<std::string> files;
    for (const std::string& name : FolderEntries(DataPath("sounds")))
        if (IsRegularFile(DataPath("sounds/" + name)))
            files.push_back(name);
    for (const std::string& skin : skins) {
        EXPECT_EQ(files, FolderEntries(DataPath("sounds/" + skin))) << skin;
        for (const std::string& name : files) {
            const Wav own(DataPath("sounds/" + skin + "/" + name));
            const Wav fallback(DataPath("sounds/" + name));
            ASSERT_NE(nullptr, own.samples) << skin << "/" << name;
            EXPECT_NEAR(own.Seconds(), fallback.Seconds(), 0.05 * fallback.Seconds())
                << skin << "/" << name;
        }
    }
}
