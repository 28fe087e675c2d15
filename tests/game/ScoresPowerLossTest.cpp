// The high-score file when the game dies while writing it (the handheld
// switched off, the process killed): whatever moment the write is stopped
// at, the next start finds the old table or the new one, complete.
#include "ScoreTable.h"

#include "SaveKiller.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr unsigned Seed = 20240616;
constexpr int Kills = 200;
// Long enough for several complete writes, short enough to land inside one.
constexpr int MaxDelayMicroseconds = 4000;

ScoreTable Table(int games, int firstScore)
{
    ScoreTable table;
    for (int i = 0; i < games; ++i)
        table.Insert({.score = firstScore - i,
                      .level = 1 + i,
                      .name = "P" + std::string(i % 7, 'X'),
                      .date = "2024-06-15",
                      .speed = ""});
    table.lastName = "PXX";
    return table;
}

TEST(ScoresPowerLossTest, KilledWriteLeavesTheOldOrTheNewTable)
{
    TempDir dir;
    const std::string path = dir.File("scores.cfg");
    const ScoreTable before = Table(4, 500);
    const ScoreTable after = Table(10, 9000);
    ASSERT_TRUE(before.Write(path));
    const std::string beforeText = TempDir::Read(path);
    ASSERT_TRUE(after.Write(path));
    const std::string afterText = TempDir::Read(path);
    ASSERT_TRUE(before.Write(path));

    SaveKiller killer(Seed, MaxDelayMicroseconds);
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(killer.KillDuring([&] { return after.Write(path) && before.Write(path); }))
            << "the writing process ended by itself or did not start";
        const std::string text = TempDir::Read(path);
        ASSERT_TRUE(text == beforeText || text == afterText) << '"' << text << '"';
        ScoreTable read;
        ASSERT_TRUE(read.Read(path));
        EXPECT_EQ(text == beforeText ? 4u : 10u, read.Entries().size());
    }
}

} // namespace
