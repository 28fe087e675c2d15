// The music tracks: every entry of data/music/ becomes a track in the game,
// so every entry must be an Ogg Vorbis file of a playable length, and the
// whole set must stay small enough for the console's card.
#include "ShippedFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::uint64_t LittleEndian(const std::string& bytes, size_t at, int count)
{
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// What the Vorbis stream says about itself: the sample rate from its
// identification header (first page) and the length from the granule
// position of its last page.
struct VorbisInfo {
    bool valid = false;
    long rate = 0;
    double seconds = 0;
};

VorbisInfo ReadVorbisInfo(const std::string& bytes)
{
    VorbisInfo info;
    std::uint64_t lastGranule = 0;
    size_t page = 0;
    while (page + 27 <= bytes.size()) {
        if (bytes.compare(page, 4, "OggS") != 0)
            return info;
        const int segments = static_cast<unsigned char>(bytes[page + 26]);
        size_t body = page + 27 + segments;
        if (body > bytes.size())
            return info;
        size_t length = 0;
        for (int i = 0; i < segments; ++i)
            length += static_cast<unsigned char>(bytes[page + 27 + i]);
        if (page == 0) {
            if (body + 16 > bytes.size() || bytes[body] != 1 ||
                bytes.compare(body + 1, 6, "vorbis") != 0)
                return info;
            info.rate = static_cast<long>(LittleEndian(bytes, body + 12, 4));
        }
        lastGranule = LittleEndian(bytes, page + 6, 8);
        page = body + length;
    }
    info.valid = page == bytes.size() && info.rate > 0;
    if (info.valid)
        info.seconds = double(lastGranule) / info.rate;
    return info;
}

} // namespace

TEST(ShippedDataMusicTest, AtLeastFourTracksOfAtMostFourMegabytesTogether)
{
    const std::vector<std::string> tracks = FolderEntries(DataPath("music"));
    EXPECT_GE(tracks.size(), 4u);
    size_t total = 0;
    for (const std::string& name : tracks)
        total += ReadFile(DataPath("music/" + name)).size();
    EXPECT_LE(total, 4u * 1024 * 1024);
}

TEST(ShippedDataMusicTest, EveryTrackIsOggVorbisOfAPlayableLength)
{
    for (const std::string& name : FolderEntries(DataPath("music"))) {
        const std::string path = DataPath("music/" + name);
        ASSERT_TRUE(IsRegularFile(path)) << name;
        const VorbisInfo info = ReadVorbisInfo(ReadFile(path));
        ASSERT_TRUE(info.valid) << name;
        EXPECT_GE(info.rate, 22050) << name;
        EXPECT_GE(info.seconds, 45.0) << name;
        EXPECT_LE(info.seconds, 90.0) << name;
    }
}
