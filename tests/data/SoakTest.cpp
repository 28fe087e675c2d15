// A long run of play: the computer player plays the shipped levels in turn,
// the play field painted on the headless screen every frame, for 450,000
// frames (two hours of game time). A lost ball is served again, a
// cleared level leads to the next, the last to level 1 and a lost game to a
// new one on the same level. Nothing may crash, nothing may pile up; the
// sanitizer build ("make test-asan") runs it too and reports any leak or
// undefined behaviour.
//
// The game runs on the simulated clock of ShippedPlay.h: the run repeats
// exactly and takes no real waiting.
#include "PlayField.h"
#include "PlayFieldProbe.h"
#include "ShippedPlay.h"
#include "TestApp.h"

#include <gtest/gtest.h>

#include <malloc.h>

namespace {

// Two hours of game time: once through every shipped level (the computer
// player needs about 420,000 frames for them) and on from level 1.
constexpr int Frames = 450000;
constexpr int FrameMilliseconds = 16;
// Far above what play makes of any list; a list that grows past it is
// piling up.
constexpr int MostSprites = 64;
// Heap growth allowed between the end of the warm-up and the end of the run.
constexpr size_t MostHeapGrowth = 1 << 20;

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace

class SoakTest : public ShippedDataScene {
protected:
    // One frame as the game runs it: paint, then input and rules. The start
    // key is held while the field waits for it (to serve, or after a game
    // over).
    void Frame(TestApp& app, PlayField& field)
    {
        SimulatedClock::Advance(FrameMilliseconds);
        field.Paint(screen);
        field.ShowFrameRate(62, true);
        const bool waiting =
            field.State() == PlayState::Ready || field.State() == PlayState::GameOver;
        if (waiting)
            app.Hold(PlayField::KeyStart);
        field.Update(app);
        app.Release(PlayField::KeyStart);
    }
};

TEST_F(SoakTest, ComputerPlayerPlaysTheShippedLevelsInTurn)
{
    SimulatedClock::Reset(1000);
    const int levels = static_cast<int>(ShippedLevels().size());
    ASSERT_GE(levels, 1);
    TestApp app;
    PlayField field;
    ASSERT_TRUE(field.LoadMedia(""));
    field.ResetGame();
    ASSERT_TRUE(field.BeginLevel(true));
    field.SetComputerPlayer(true);

    int cleared = 0;
    int games = 1;
    int rounds = 0; // times every level was played through
    int playedLevel = field.LevelNumber();
    size_t heapAfterWarmUp = 0;
    for (int frame = 1; frame <= Frames; ++frame) {
        if (frame == Frames / 10)
            heapAfterWarmUp = HeapInUse();
        Frame(app, field);
        if (field.LevelNumber() > playedLevel)
            ++cleared;
        playedLevel = field.LevelNumber();
        if (field.Finished()) {
            // After the last level the next file is missing; after a lost
            // game the same level starts again.
            const bool lost = field.Lives() <= 0;
            const int next = lost ? field.LevelNumber() : 1;
            if (!lost)
                ++rounds;
            ++games;
            field.ResetGame();
            PlayFieldProbe(field).SetLevelNumber(next);
            ASSERT_TRUE(field.BeginLevel(true)) << "level " << next;
            playedLevel = next;
        }
        ASSERT_LE(field.Balls().Count(), MostSprites) << "frame " << frame;
        ASSERT_LE(PlayFieldProbe(field).Shots().Count(), MostSprites) << "frame " << frame;
        ASSERT_LE(PlayFieldProbe(field).FallingPowerUps().Count(), MostSprites)
            << "frame " << frame;
        ASSERT_LE(PlayFieldProbe(field).RunningPowerUps().Count(), 6) << "frame " << frame;
    }
    // The run went through the levels and back to level 1.
    EXPECT_GE(cleared, levels) << games << " games";
    EXPECT_GE(rounds, 1) << cleared << " levels cleared in " << games << " games";
    // In the sanitizer build the allocator is its own, this reads glibc's
    // idle heap, and LeakSanitizer does the checking.
    EXPECT_LT(HeapInUse(), heapAfterWarmUp + MostHeapGrowth);
}
