// The mixer's effect channels against the busiest moments of play: the
// computer player plays every shipped level from a few start times on game
// time, and every sound the play field starts is noted with the time it
// starts and the length of its sample. However many of them sound at once
// at the busiest moment must fit the channels the game opens
// (SDLSoundFX::Channels); the test prints that peak and the most sounds one
// frame starts.
//
// The sounds are noted, not played: the mixer's start is replaced for this
// program (the linker's --wrap of Mix_PlayChannelTimed), so the runs go as
// fast as game time allows.
#include "GameClock.h"
#include "LevelRunner.h"
#include "PlayField.h"
#include "SDLSoundFX.h"
#include "ShippedPlay.h"
#include "TestApp.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A sound started: when (game milliseconds) and until when.
struct Sounding {
    Uint32 start;
    Uint32 end;
};
std::vector<Sounding> sounds;

// Sample bytes a millisecond at the mixer's 22050 Hz, 16-bit stereo.
constexpr double BytesPerMillisecond = 22050 * 4 / 1000.0;

} // namespace

extern "C" int __wrap_Mix_PlayChannelTimed(int, Mix_Chunk* chunk, int, int)
{
    const Uint32 now = GameClock::Ticks();
    sounds.push_back({now, now + static_cast<Uint32>(chunk->alen / BytesPerMillisecond)});
    return 0;
}

namespace {

// Start times per level: enough for the busy moments of each, few enough
// for a quick test.
constexpr int StartTimes = 3;

class ShippedSoundChannelsTest : public ShippedDataScene {};

// The most sounds that sound at once, and the most that start together.
std::pair<int, int> Peaks(std::vector<Sounding> noted)
{
    std::vector<std::pair<Uint32, int>> edges;
    for (const Sounding& s : noted) {
        edges.emplace_back(s.start, +1);
        edges.emplace_back(s.end, -1);
    }
    // At the same moment an ending sound frees its channel first.
    std::sort(edges.begin(), edges.end());
    int sounding = 0;
    int most = 0;
    for (const auto& [time, change] : edges) {
        sounding += change;
        most = std::max(most, sounding);
    }
    int together = 0;
    for (size_t i = 0; i < noted.size();) {
        size_t j = i;
        while (j < noted.size() && noted[j].start == noted[i].start)
            ++j;
        together = std::max(together, static_cast<int>(j - i));
        i = j;
    }
    return {most, together};
}

TEST_F(ShippedSoundChannelsTest, BusiestMomentsFitTheChannels)
{
    int most = 0;
    int together = 0;
    for (int level : ShippedLevels()) {
        for (int k = 0; k < StartTimes; ++k) {
            TestApp app;
            PlayField field;
            ASSERT_TRUE(field.LoadMedia(""));
            LevelRunner runner(field, app);
            sounds.clear();
            LevelRunner::Run run;
            ASSERT_TRUE(runner.Play(("level" + std::to_string(level) + ".txt").c_str(),
                                    LevelRunner::StartTime(k), run));
            const auto [sounding, started] = Peaks(sounds);
            most = std::max(most, sounding);
            together = std::max(together, started);
        }
    }
    std::printf("at most %d sounds at once, %d started in one frame, %d channels\n", most, together,
                SDLSoundFX::Channels);
    EXPECT_LE(most, SDLSoundFX::Channels);
}

} // namespace
