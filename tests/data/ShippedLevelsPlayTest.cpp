// Every shipped level loads with the game's own reader and is cleared by the
// computer player within half an hour of game time. This catches bricks that
// fixed bricks seal off and balls caught in endless loops.
//
// The start direction of a ball comes from a random number seeded with the
// clock's seconds, and running power-ups count real milliseconds. This
// program links with time() and SDL_GetTicks() wrapped: each frame advances a
// simulated clock by 16 ms, so power-ups last as long as in a real game, each
// run is repeatable, and several seeds try several start directions.
#include "LevelData.h"
#include "MediaFiles.h"
#include "PlayField.h"
#include "TempDir.h"
#include "TestApp.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

time_t fixedTime = 0;
Uint32 ticks = 0;

// Half an hour at 62.5 frames per second.
constexpr int FrameLimit = 30 * 60 * 125 / 2;

std::string SourceLevel(int number)
{
    return std::string(TARVOLIN_SOURCE_DIR) + "/data/levels/level" + std::to_string(number) + ".txt";
}

std::vector<int> ShippedLevels()
{
    std::vector<int> numbers;
    for (int n = 1; std::filesystem::exists(SourceLevel(n)); ++n)
        numbers.push_back(n);
    return numbers;
}

} // namespace

extern "C" time_t __wrap_time(time_t* t)
{
    time_t now = fixedTime + ticks / 1000;
    if (t)
        *t = now;
    return now;
}

extern "C" Uint32 __wrap_SDL_GetTicks()
{
    return ticks;
}

TEST(ShippedLevelsReadTest, EveryLevelLoadsWithABreakableBrick)
{
    std::vector<int> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 20u);
    for (int n : levels) {
        LevelData data;
        ASSERT_EQ(1, data.Loading(SourceLevel(n).c_str(), 20)) << n;
        int breakable = 0;
        for (const BrickSlot& slot : data.slots) {
            if (slot.present && slot.kind != 0 && slot.breakable)
                ++breakable;
            // Every brick lies on the screen, above the paddle.
            if (slot.present && slot.kind != 0) {
                EXPECT_LE(slot.rect.x + slot.rect.w, 320) << "level " << n;
                EXPECT_LT(slot.rect.y, 230) << "level " << n;
            }
        }
        EXPECT_GT(breakable, 0) << "level " << n;
        EXPECT_FALSE(data.name.empty()) << "level " << n;
    }
}

class ShippedLevelsPlayTest : public ScreenTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ASSERT_EQ(0, Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512)) << SDL_GetError();
        dir.Enter();
        std::filesystem::create_directory_symlink(std::string(TARVOLIN_SOURCE_DIR) + "/data",
                                                  "data");
    }
    void TearDown() override
    {
        Mix_CloseAudio();
        ScreenTest::TearDown();
    }

    // Plays the level from its start with the computer player; the number of
    // frames it took, or -1 when the game was lost or time ran out.
    int Clear(int level)
    {
        ticks = 0;
        TestApp app;
        PlayField field;
        if (!field.LoadMedia(""))
            return -1;
        field.ResetGame();
        if (!field.LoadNamedLevel(("level" + std::to_string(level) + ".txt").c_str()))
            return -1;
        field.BeginLevel(false);
        field.autoPlay = 1;
        for (int frame = 1; frame <= FrameLimit; ++frame) {
            // A lost ball waits for the start key again.
            if (field.playState == PlayState::Ready)
                field.playState = PlayState::Running;
            ticks += 16;
            field.Step(app);
            if (field.playState == PlayState::LoadingLevel)
                return frame;
            if (field.playState == PlayState::GameOver)
                return -1;
        }
        return -1;
    }

    TempDir dir;
};

TEST_P(ShippedLevelsPlayTest, ComputerPlayerClearsTheLevel)
{
    for (time_t seed : {1000, 2017, 4242}) {
        fixedTime = seed;
        EXPECT_GT(Clear(GetParam()), 0) << "level " << GetParam() << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelsPlayTest, testing::ValuesIn(ShippedLevels()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "level" + std::to_string(info.param);
                         });
