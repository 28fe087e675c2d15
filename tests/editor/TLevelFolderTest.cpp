#include "TLevelFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A level folder with the numbered levels "A", "B", "C" ... as contents.
class TLevelFolderTest : public ::testing::Test {
protected:
    void Levels(const std::vector<std::string>& contents)
    {
        for (size_t i = 0; i < contents.size(); ++i)
            dir.Write("level" + std::to_string(i + 1) + ".txt", contents[i]);
    }

    // The contents of level1.txt, level2.txt ... up to the first gap.
    std::vector<std::string> Contents() const
    {
        std::vector<std::string> contents;
        for (int number = 1; std::filesystem::exists(File(number)); ++number)
            contents.push_back(TempDir::Read(File(number)));
        return contents;
    }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string File(int number) const
    {
        return dir.File("level" + std::to_string(number) + ".txt");
    }

    TempDir dir;
    TLevelFolder folder{Q(dir.Path().string() + "/")};
};

TEST_F(TLevelFolderTest, ListsTheNumberedLevelsInNumberOrder)
{
    for (const char* name : {"level10.txt", "level2.txt", "level1.txt", "level02.txt", "level0.txt",
                             "levelA.txt", "level3.txt.new", "test.lvl", "x.txt"})
        dir.Write(name, "x");
    EXPECT_EQ((QStringList{"level1.txt", "level2.txt", "level10.txt"}), folder.Levels());
}

struct ChangeCase {
    const char* title;
    std::function<int(const TLevelFolder&)> change;
    std::vector<std::string> after;
    int shown;
    friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.title; }
};

class LevelChangeTest : public TLevelFolderTest,
                        public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LevelChangeTest, RenumbersFromOne)
{
    Levels({"A", "B", "C", "D"});
    EXPECT_EQ(GetParam().shown, GetParam().change(folder));
    EXPECT_EQ(GetParam().after, Contents());
    // Nothing is left beside the levels: no staging folder, no old numbers.
    std::vector<std::string> expected;
    for (size_t i = 1; i <= GetParam().after.size(); ++i)
        expected.push_back("level" + std::to_string(i) + ".txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, Entries());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LevelChangeTest,
    ::testing::Values(
        ChangeCase{"delete the first", [](auto& f) { return f.Delete(0); }, {"B", "C", "D"}, 0},
        ChangeCase{"delete the last", [](auto& f) { return f.Delete(3); }, {"A", "B", "C"}, 2},
        ChangeCase{"move up", [](auto& f) { return f.Move(2, -1); }, {"A", "C", "B", "D"}, 1},
        ChangeCase{"move down", [](auto& f) { return f.Move(0, 1); }, {"B", "A", "C", "D"}, 1},
        ChangeCase{"move past the end stays",
                   [](auto& f) { return f.Move(3, 1); },
                   {"A", "B", "C", "D"},
                   3},
        ChangeCase{
            "duplicate", [](auto& f) { return f.Duplicate(1); }, {"A", "B", "B", "C", "D"}, 2}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.title))
            name += c == ' ' ? '_' : c;
        return name;
    });

TEST_F(TLevelFolderTest, GapsCloseAndTheLastLevelCanGo)
{
    dir.Write("level1.txt", "A");
    dir.Write("level3.txt", "C");
    dir.Write("level7.txt", "G");
    EXPECT_EQ(0, folder.Move(1, -1));
    EXPECT_EQ((std::vector<std::string>{"C", "A", "G"}), Contents());
    EXPECT_EQ((std::vector<std::string>{"level1.txt", "level2.txt", "level3.txt"}), Entries());

    EXPECT_EQ(0, folder.Delete(0));
    EXPECT_EQ(0, folder.Delete(0));
    EXPECT_EQ(-1, folder.Delete(0));
    EXPECT_TRUE(Entries().empty());
}

// A crash before the commit marker: the staged files are dropped and the old
// levels stand as they were.
TEST_F(TLevelFolderTest, UncommittedRenumberingIsDropped)
{
    Levels({"A", "B"});
    dir.Write(".renumber/level1.txt", "B");
    folder.Recover();
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), Contents());
    EXPECT_EQ((std::vector<std::string>{"level1.txt", "level2.txt"}), Entries());
}

// A crash after the commit, with the first file moved into place already:
// the rest follow and the old numbers beyond the end go.
TEST_F(TLevelFolderTest, CommittedRenumberingIsFinished)
{
    Levels({"B", "B", "C"}); // "A" of A, B, C deleted: level1 is in place already
    dir.Write(".renumber/level2.txt", "C");
    dir.Write(".renumber/commit", "2");
    folder.Recover();
    EXPECT_EQ((std::vector<std::string>{"B", "C"}), Contents());
    EXPECT_EQ((std::vector<std::string>{"level1.txt", "level2.txt"}), Entries());
}

} // namespace
