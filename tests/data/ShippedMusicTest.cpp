// The music tracks: every entry of data/music/ becomes a track in the game,
// so every entry must be a tracker module (XM) of a playable length that
// SDL_mixer loads, within what the console's processor and card afford:
// at most 8 channels and 150 KB a track, 600 KB together.
#include "ShippedFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

unsigned LittleEndian(const std::string& bytes, size_t at, int count)
{
    unsigned value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// What the module's header and patterns say: its channels, and how long it
// plays once through its order list (rows times ticks a row, a tick lasting
// 2.5 / BPM seconds; the tracks use no jumps).
struct ModuleInfo {
    bool valid = false;
    unsigned channels = 0;
    double seconds = 0;
};

ModuleInfo ReadModuleInfo(const std::string& bytes)
{
    ModuleInfo info;
    if (bytes.size() < 336 || bytes.compare(0, 17, "Extended Module: ") != 0 ||
        LittleEndian(bytes, 58, 2) != 0x0104)
        return info;
    const unsigned headerSize = LittleEndian(bytes, 60, 4);
    const unsigned orders = LittleEndian(bytes, 64, 2);
    const unsigned patterns = LittleEndian(bytes, 70, 2);
    const unsigned speed = LittleEndian(bytes, 76, 2);
    const unsigned tempo = LittleEndian(bytes, 78, 2);
    info.channels = LittleEndian(bytes, 68, 2);
    if (orders == 0 || orders > 256 || speed == 0 || tempo == 0)
        return info;
    std::vector<unsigned> rows;
    size_t at = 60 + headerSize;
    for (unsigned p = 0; p < patterns; ++p) {
        if (at + 9 > bytes.size())
            return info;
        rows.push_back(LittleEndian(bytes, at + 5, 2));
        at += LittleEndian(bytes, at, 4) + LittleEndian(bytes, at + 7, 2);
    }
    unsigned total = 0;
    for (unsigned i = 0; i < orders; ++i) {
        const unsigned pattern = static_cast<unsigned char>(bytes[80 + i]);
        if (pattern >= rows.size())
            return info;
        total += rows[pattern];
    }
    info.valid = at <= bytes.size();
    info.seconds = total * speed * 2.5 / tempo;
    return info;
}

} // namespace

TEST(ShippedDataMusicTest, AtLeastFourTracksOfAtMost600KilobytesTogether)
{
    const std::vector<std::string> tracks = FolderEntries(DataPath("music"));
    EXPECT_GE(tracks.size(), 4u);
    size_t total = 0;
    for (const std::string& name : tracks)
        total += ReadFile(DataPath("music/" + name)).size();
    EXPECT_LE(total, 600u * 1024);
}

TEST(ShippedDataMusicTest, EveryTrackIsAModuleOfAPlayableLengthWithinTheConsolesLimits)
{
    for (const std::string& name : FolderEntries(DataPath("music"))) {
        const std::string path = DataPath("music/" + name);
        ASSERT_TRUE(IsRegularFile(path)) << name;
        const std::string bytes = ReadFile(path);
        const ModuleInfo info = ReadModuleInfo(bytes);
        ASSERT_TRUE(info.valid) << name;
        EXPECT_LE(info.channels, 8u) << name;
        EXPECT_LE(bytes.size(), 150u * 1024) << name;
        EXPECT_GE(info.seconds, 45.0) << name;
        EXPECT_LE(info.seconds, 90.0) << name;
    }
}

// The game's mixer (SDL's dummy audio driver) loads every track: in the
// console build this is the console's own SDL_mixer and libmikmod.
TEST(ShippedDataMusicTest, SdlMixerLoadsEveryTrack)
{
    ASSERT_EQ(0, SDL_Init(SDL_INIT_AUDIO)) << SDL_GetError();
    ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512)) << Mix_GetError();
    for (const std::string& name : FolderEntries(DataPath("music"))) {
        Mix_Music* music = Mix_LoadMUS(DataPath("music/" + name).c_str());
        EXPECT_NE(nullptr, music) << name << ": " << Mix_GetError();
        if (music)
            Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    SDL_Quit();
}
