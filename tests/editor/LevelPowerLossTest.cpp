// A level file when the editor dies while saving it (power cut, process
// killed): whatever moment the save is stopped at, the file must hold the old
// level or the new one, complete, and the level list and the game must find
// nothing beside it that could pass for a level.
#include "EditorFixtures.h"
#include "SaveKiller.h"
#include "TLevelData.h"
#include "TLevelFolder.h"
#include "TempDir.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr unsigned Seed = 20240616;
constexpr int Kills = 300;
// Long enough for several complete saves, short enough to land inside one.
constexpr int MaxDelayMicroseconds = 4000;

const std::string FirstText = CanonicalLevel({"1S2E3L4F5I6W7.8.9.#.", "", "#.#.#.#."}, "First");
const std::string SecondText =
    CanonicalLevel({"", "", "", "", "", "", "", "", "", "9W8I7F6L5E4S3.2.1.#."});

TLevelData LevelOf(const TempDir& dir, const std::string& text)
{
    TLevelData level;
    LoadLevelFile(QString::fromStdString(dir.Write("source.txt", text)), level);
    return level;
}

bool SameCells(const TLevelData& a, const TLevelData& b)
{
    for (int column = 0; column < LevelColumns; ++column)
        for (int row = 0; row < LevelRows; ++row)
            if (a.Cells[column][row].Brick != b.Cells[column][row].Brick ||
                a.Cells[column][row].PowerUp != b.Cells[column][row].PowerUp)
                return false;
    return true;
}

TEST(LevelPowerLossTest, KilledSaveLeavesTheOldOrTheNewLevel)
{
    TempDir dir;
    TLevelData first = LevelOf(dir, FirstText);
    TLevelData second = LevelOf(dir, SecondText);
    std::filesystem::remove(dir.File("source.txt"));
    const QString path = QString::fromStdString(dir.File("level1.txt"));
    ASSERT_TRUE(SaveLevelFile(path, first));

    SaveKiller killer(Seed, MaxDelayMicroseconds);
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(killer.KillDuring([&] {
            try {
                return SaveLevelFile(path, second) && SaveLevelFile(path, first);
            } catch (const std::exception&) {
                return false;
            }
        })) << "the saving process ended by itself or did not start";

        const std::string text = TempDir::Read(path.toStdString());
        ASSERT_TRUE(text == FirstText || text == SecondText) << '"' << text << '"';
        TLevelData read;
        LoadLevelFile(path, read);
        const TLevelData& expected = text == FirstText ? first : second;
        EXPECT_TRUE(SameCells(read, expected));
        EXPECT_EQ(read.Name, expected.Name);

        // The editor lists the "*.txt" files of the folder; the game opens
        // level files by their exact names.
        const QStringList listed =
            QDir(QString::fromStdString(dir.Path().string()))
                .entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::System);
        ASSERT_EQ(listed, QStringList{QStringLiteral("level1.txt")});
    }

    // A save stopped before its rename leaves its temporary file behind,
    // and the next save clears and reuses it: never more than that one.
    std::vector<std::string> leftovers;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename() != "level1.txt")
            leftovers.push_back(entry.path().filename().string());
    RecordProperty("TemporaryFilesLeft", static_cast<int>(leftovers.size()));
    EXPECT_LE(leftovers.size(), 1u);
    for (const std::string& name : leftovers)
        EXPECT_EQ("level1.txt.new", name);
    // Leftovers do not stand in the way of the next save.
    ASSERT_TRUE(SaveLevelFile(path, second));
    EXPECT_EQ(TempDir::Read(path.toStdString()), SecondText);
    EXPECT_FALSE(std::filesystem::exists(dir.File("level1.txt.new")));
}

// Moving a level down again and again, killed at random moments: after the
// next start has recovered, the folder holds the levels in the old order or
// the new, each once, numbered from 1 without a gap.
TEST(LevelPowerLossTest, KilledRenumberingLosesNoLevel)
{
    TempDir dir;
    const std::vector<std::string> levels = {"A", "B", "C"};
    for (size_t i = 0; i < levels.size(); ++i)
        dir.Write("level" + std::to_string(i + 1) + ".txt", levels[i]);
    const TLevelFolder folder(QString::fromStdString(dir.Path().string() + "/"));

    SaveKiller killer(Seed, MaxDelayMicroseconds);
    for (int kill = 0; kill < Kills / 3; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        ASSERT_TRUE(killer.KillDuring([&] {
            try {
                folder.Move(0, 1);
                return true;
            } catch (const std::exception&) {
                return false;
            }
        })) << "the renumbering process ended by itself or did not start";

        folder.Recover();
        std::vector<std::string> found;
        for (const QString& name : folder.Levels())
            found.push_back(TempDir::Read(dir.File(name.toStdString())));
        ASSERT_EQ(3u, found.size());
        EXPECT_EQ("C", found[2]);
        EXPECT_TRUE((found[0] == "A" && found[1] == "B") || (found[0] == "B" && found[1] == "A"))
            << found[0] << found[1];
        EXPECT_FALSE(std::filesystem::exists(dir.File(TLevelFolder::StagingName.toStdString())));
    }
}

} // namespace
