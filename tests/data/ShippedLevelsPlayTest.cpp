// Every shipped level loads with the game's own reader and is cleared by the
// computer player within half an hour of game time. This catches bricks that
// fixed bricks seal off and balls caught in endless loops.
//
// The runs go through the level check's runner on game time: each run
// repeats, and several start seconds try several start directions.
#include "LevelData.h"
#include "LevelRunner.h"
#include "PlayField.h"
#include "ShippedPlay.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Start times a level is played from. Under the emulator (the console
// build's tests) a thousand games would take most of an hour: the first few
// start times of each level run there, all of them in the desktop build.
#ifdef TARVOLIN_EMULATED
constexpr int StartTimes = 5;
#else
constexpr int StartTimes = 50;
#endif

} // namespace

TEST(ShippedLevelsReadTest, EveryLevelLoadsWithABreakableBrick)
{
    std::vector<int> levels = ShippedLevels();
    ASSERT_GE(levels.size(), 20u);
    for (int n : levels) {
        LevelData data;
        ASSERT_EQ(1, data.Loading(ShippedLevel(n).c_str(), 20)) << n;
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

class ShippedLevelsPlayTest : public ShippedDataScene, public testing::WithParamInterface<int> {
protected:
    // Plays the level from its start with the computer player, its game
    // clock starting at that second; true when the level was cleared.
    bool Clear(int level, time_t start)
    {
        TestApp app;
        PlayField field;
        if (!field.LoadMedia(""))
            return false;
        LevelRunner runner(field, app);
        LevelRunner::Run run;
        return runner.Play(("level" + std::to_string(level) + ".txt").c_str(), start, run) &&
               run.result == LevelRunner::Result::Cleared;
    }
};

TEST_P(ShippedLevelsPlayTest, ComputerPlayerClearsTheLevel)
{
    for (time_t seed : {1000, 2017, 4242})
        EXPECT_TRUE(Clear(GetParam(), seed)) << "level " << GetParam() << ", seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelsPlayTest, testing::ValuesIn(ShippedLevels()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "level" + std::to_string(info.param);
                         });

// The runs of the level check, from StartTimes start times per level: each clears
// its level within the runner's limit of game time, which no endless rally
// would.
class LevelRunScene : public ShippedDataScene {
protected:
    // A run of the level from that start time; false when it cannot be read.
    bool Play(int level, time_t start, LevelRunner::Run& run)
    {
        TestApp app;
        PlayField field;
        if (!field.LoadMedia(""))
            return false;
        LevelRunner runner(field, app);
        return runner.Play(("level" + std::to_string(level) + ".txt").c_str(), start, run);
    }
};

class ShippedLevelsRunTest : public LevelRunScene, public testing::WithParamInterface<int> {};

TEST_P(ShippedLevelsRunTest, ClearedFromEveryStartTime)
{
    for (int k = 0; k < StartTimes; ++k) {
        const time_t start = LevelRunner::StartTime(k);
        LevelRunner::Run run;
        ASSERT_TRUE(Play(GetParam(), start, run)) << "level " << GetParam();
        EXPECT_EQ(LevelRunner::Result::Cleared, run.result)
            << "level " << GetParam() << " from " << start << ": " << run.hits << " hits, none for "
            << LevelRunner::Seconds(run.stepsSinceHit) << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelsRunTest, testing::ValuesIn(ShippedLevels()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "level" + std::to_string(info.param);
                         });

struct RallyCase {
    int level;
    time_t start;
    friend void PrintTo(const RallyCase& c, std::ostream* out)
    {
        *out << "level " << c.level << " from " << c.start;
    }
};

class ShippedRallyTest : public LevelRunScene, public testing::WithParamInterface<RallyCase> {};

// Runs in which the ball once entered a path that repeats exactly and never
// meets a brick again, so the level never ended.
TEST_P(ShippedRallyTest, RepeatingRallyEnds)
{
    const RallyCase& c = GetParam();
    LevelRunner::Run run;
    ASSERT_TRUE(Play(c.level, c.start, run));
    EXPECT_EQ(LevelRunner::Result::Cleared, run.result)
        << "level " << c.level << " from " << c.start << ": no hit for "
        << LevelRunner::Seconds(run.stepsSinceHit) << " s";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedRallyTest,
                         testing::Values(RallyCase{.level = 12, .start = 210310},
                                         RallyCase{.level = 15, .start = 449315}));
