/*
 * Tests TLevelFolder, which keeps levels as level1.txt, level2.txt and so on in one folder and
 * renumbers them through a staging folder named .renumber. The fixture writes short contents such
 * as "A", "B" as numbered levels and reads them back in number order. Each test compares both the
 * order of contents and the exact set of folder entries. The tests cover listing, Delete, Move and
 * Duplicate, and Recover after a crash. Uncommitted staging is dropped, committed staging is
 * finished, and staging that is a link, a file or does not match its CommitMarker is refused or
 * set aside while no level changes.
 */
#include "TLevelFolder.h"
#include "EInOutError.h"
#include "EditorFixtures.h"
#include "TLevelData.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

// A level folder with the numbered levels "A", "B", "C" ... as contents.
class TLevelFolderTest : public ::testing::Test {
protected:
    // Contents are written as level1.txt onward, numbered from 1 in vector order.
    void Levels(const std::vector<std::string>& contents)
    {
        for (size_t i = 0; i < contents.size(); ++i)
            dir.Write("level" + std::to_string(i + 1) + ".txt", contents[i]);
    }

    // The contents of level1.txt, level2.txt ... up to the first gap.
    std::vector<std::string> Contents() const
    {
        std::vector<std::string> contents;
        // Reading stops at the first missing number, so a gap hides every level after it.
        for (int number = 1; std::filesystem::exists(File(number)); ++number)
            contents.push_back(TempDir::Read(File(number)));
        return contents;
    }

    std::vector<std::string> Entries() const { return FolderEntries(dir); }

    std::string File(int number) const
    {
        return dir.File("level" + std::to_string(number) + ".txt");
    }

    TempDir dir;
    // Members are built in declaration order, so dir exists before folder is built from its path.
    TLevelFolder folder{Q(dir.Path().string() + "/")};
};

TEST_F(TLevelFolderTest, ListsTheNumberedLevelsInNumberOrder)
{
    for (const char* name : {"level10.txt", "level2.txt", "level1.txt", "level02.txt", "level0.txt",
                             "levelA.txt", "level3.txt.new", "test.lvl", "x.txt"})
        dir.Write(name, "x");
    // Only level<number>.txt with a number from 1 and no leading zero is listed. level0, level02,
    // levelA, temporary files and other names are skipped. The list is sorted by number, not text,
    // so level10 comes after level2.
    EXPECT_EQ((QStringList{"level1.txt", "level2.txt", "level10.txt"}), folder.Levels());
}

struct ChangeCase {
    const char* title;
    std::function<int(const TLevelFolder&)> change;
    std::vector<std::string> after;
    // The index the change must return: where the moved level or the copy now stands, or the level
    // that takes a deleted one's place.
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

// Deleting the last of four returns 2, the new last level; moving the last level down leaves the
// order as it is and returns its own index 3.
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
    // Levels 1, 3 and 7 are indexes 0, 1 and 2; moving index 1 up writes all three back as level1
    // to level3 with no gaps.
    EXPECT_EQ(0, folder.Move(1, -1));
    EXPECT_EQ((std::vector<std::string>{"C", "A", "G"}), Contents());
    EXPECT_EQ((std::vector<std::string>{"level1.txt", "level2.txt", "level3.txt"}), Entries());

    EXPECT_EQ(0, folder.Delete(0));
    EXPECT_EQ(0, folder.Delete(0));
    // Deleting the only remaining level returns -1, since no level is left to show.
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
    // CommitMarker takes the new contents in order; Recover checks the staged files and the level
    // already in place against it, as the damage cases below show.
    dir.Write(".renumber/commit", TLevelFolder::CommitMarker({"B", "C"}).toStdString());
    folder.Recover();
    EXPECT_EQ((std::vector<std::string>{"B", "C"}), Contents());
    EXPECT_EQ((std::vector<std::string>{"level1.txt", "level2.txt"}), Entries());
}

// What a save in the staging folder leaves when it is cut short is the
// editor's own: it goes with the renumbering, committed or not.
TEST_F(TLevelFolderTest, TemporaryFilesOfTheStagingSavesGo)
{
    using Texts = std::vector<std::string>;
    // The same staging is recovered without and then with a marker. Files named like a save's
    // temporaries (".new", ".new2") are removed either way and do not count as foreign.
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "not committed");
        Levels({"A", "B"});
        dir.Write(".renumber/level1.txt", "B");
        dir.Write(".renumber/level2.txt.new", "half");
        dir.Write(".renumber/commit.new2", "half");
        if (committed)
            dir.Write(".renumber/commit", TLevelFolder::CommitMarker({"B"}).toStdString());
        folder.Recover();
        const Texts contents = committed ? Texts{"B"} : Texts{"A", "B"};
        const Texts entries = committed ? Texts{"level1.txt"} : Texts{"level1.txt", "level2.txt"};
        EXPECT_EQ(contents, Contents());
        EXPECT_EQ(entries, Entries());
    }
}

// A folder outside the levels, with a file and a sub-folder of its own.
class OutsideFolderTest : public TLevelFolderTest {
protected:
    OutsideFolderTest()
    {
        outside.Write("keep.txt", "keep");
        outside.Write("level1.txt", "X");
        outside.Write("sub/deep.txt", "deep");
    }

    void ExpectOutsideKept() const
    {
        EXPECT_EQ("keep", TempDir::Read(outside.File("keep.txt")));
        EXPECT_EQ("X", TempDir::Read(outside.File("level1.txt")));
        EXPECT_EQ("deep", TempDir::Read(outside.File("sub/deep.txt")));
    }

    TempDir outside;
};

// A link (or anything else that is no folder) in the staging folder's place
// is not the editor's: recovery and every renumbering leave it, whatever it
// leads to, and every level, as they are.
TEST_F(OutsideFolderTest, StagingPlaceThatIsNoFolderIsLeftAlone)
{
    struct Case {
        const char* title;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a link to a folder",
         [&] { std::filesystem::create_symlink(outside.Path(), dir.File(".renumber")); }},
        {"a link to a folder with a marker",
         [&] {
             outside.Write("commit", TLevelFolder::CommitMarker({"X"}).toStdString());
             std::filesystem::create_symlink(outside.Path(), dir.File(".renumber"));
         }},
        {"a file", [&] { dir.Write(".renumber", "mine"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // remove_all deletes a link itself, not the folder it points to, so each case starts from
        // an empty level folder while outside keeps its files.
        std::filesystem::remove_all(dir.Path());
        Levels({"A", "B", "C"});
        c.make();
        // The type is taken without following links, to show afterwards that the link or file is
        // still the same kind of thing.
        const auto type = std::filesystem::symlink_status(dir.File(".renumber")).type();
        // Both Recover and a Move must raise the same error and leave the levels, the staging
        // place and the outside folder unchanged.
        for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
                 [&] { folder.Recover(); }, [&] { folder.Move(0, 1); }}) {
            try {
                change();
                ADD_FAILURE() << "no error raised";
            } catch (const EInOutError& error) {
                EXPECT_NE(nullptr, std::strstr(error.what(), ".renumber is a link or another file"))
                    << error.what();
            }
            EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Contents());
            EXPECT_EQ(type, std::filesystem::symlink_status(dir.File(".renumber")).type());
            ExpectOutsideKept();
        }
    }
}

struct UntrustedCase {
    const char* title;
    std::vector<std::pair<std::string, std::string>> staged; // name in the staging folder, content
    const char* found;                                       // what the message says was found
    std::function<void(const TempDir&)> special = nullptr;   // something that is no plain file
    friend void PrintTo(const UntrustedCase& c, std::ostream* out) { *out << c.title; }
};

class UntrustedStagingTest : public TLevelFolderTest,
                             public ::testing::WithParamInterface<UntrustedCase> {};

// A staging folder that is not exactly what the editor leaves is set aside
// as it is, no level is touched, and the designer learns what was found.
TEST_P(UntrustedStagingTest, IsSetAsideAndNoLevelChanges)
{
    Levels({"A", "B", "C"});
    for (const auto& [name, content] : GetParam().staged)
        dir.Write(".renumber/" + name, content);
    if (GetParam().special)
        GetParam().special(dir);
    // The staged entries are listed before Recover, so the kept folder can be compared with them
    // entry for entry.
    const std::vector<std::string> before = FolderEntries(dir.File(".renumber"));

    try {
        folder.Recover();
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_NE(nullptr, std::strstr(error.what(), GetParam().found)) << error.what();
        EXPECT_NE(nullptr, std::strstr(error.what(), ".renumber-kept")) << error.what();
    }
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Contents());
    EXPECT_EQ(
        (std::vector<std::string>{".renumber-kept", "level1.txt", "level2.txt", "level3.txt"}),
        Entries());
    // The set-aside folder keeps exactly the entries and contents that were staged, with nothing
    // dropped or rewritten.
    EXPECT_EQ(before, FolderEntries(dir.File(".renumber-kept")));
    for (const auto& [name, content] : GetParam().staged)
        EXPECT_EQ(content, TempDir::Read(dir.File(".renumber-kept/" + name)));

    // The levels can be renumbered again, and the files set aside stay.
    EXPECT_EQ(1, folder.Move(0, 1));
    EXPECT_EQ((std::vector<std::string>{"B", "A", "C"}), Contents());
    EXPECT_TRUE(std::filesystem::exists(dir.File(".renumber-kept")));
}

// Staging for reversing the levels A, B, C into C, B, A.
const std::vector<std::pair<std::string, std::string>> ThreeStaged = {
    {"level1.txt", "C"}, {"level2.txt", "B"}, {"level3.txt", "A"}};

// The list is taken by value, so each case adds the commit file to its own copy.
std::vector<std::pair<std::string, std::string>>
WithMarker(const std::string& marker,
           std::vector<std::pair<std::string, std::string>> staged = ThreeStaged)
{
    staged.emplace_back("commit", marker);
    return staged;
}

const std::string GoodMarker = TLevelFolder::CommitMarker({"C", "B", "A"}).toStdString();

// A marker counts only if it is exactly what CommitMarker writes, so "0", "+0", " 0", "1", a huge
// number, a cut-short marker or one with an extra line end are all damaged. A sound marker for two
// levels with three files staged is named in the message, as is a staged file that differs from
// the marker ("b" for "B"). A level in place that differs, a link or FIFO, and a file the editor
// never writes are named too.
INSTANTIATE_TEST_SUITE_P(
    Stagings, UntrustedStagingTest,
    ::testing::Values(
        UntrustedCase{"marker 0", WithMarker("0"), "commit is damaged"},
        UntrustedCase{"marker 00", WithMarker("00"), "commit is damaged"},
        UntrustedCase{"marker plus 0", WithMarker("+0"), "commit is damaged"},
        UntrustedCase{"marker minus 0", WithMarker("-0"), "commit is damaged"},
        UntrustedCase{"marker blank 0", WithMarker(" 0"), "commit is damaged"},
        UntrustedCase{"marker 1 of three", WithMarker("1"), "commit is damaged"},
        UntrustedCase{"marker 08 NUL", WithMarker(std::string("08\0", 3)), "commit is damaged"},
        UntrustedCase{"marker too large", WithMarker("2147483647"), "commit is damaged"},
        UntrustedCase{"marker cut short", WithMarker(GoodMarker.substr(0, GoodMarker.size() - 9)),
                      "commit is damaged"},
        UntrustedCase{"marker with a stray line end", WithMarker(GoodMarker + "\n"),
                      "commit is damaged"},
        UntrustedCase{"marker of two with three staged",
                      WithMarker(TLevelFolder::CommitMarker({"C", "B"}).toStdString()),
                      "level3.txt is staged, but the commit marker lists 2 levels"},
        UntrustedCase{
            "a staged level damaged",
            WithMarker(GoodMarker, {{"level1.txt", "C"}, {"level2.txt", "b"}, {"level3.txt", "A"}}),
            "level2.txt is not the level the commit marker lists"},
        UntrustedCase{"a moved level that differs",
                      WithMarker(TLevelFolder::CommitMarker({"X", "B", "A"}).toStdString(),
                                 {{"level2.txt", "B"}, {"level3.txt", "A"}}),
                      "level1.txt is not the level the commit marker lists"},
        UntrustedCase{"a staged FIFO",
                      WithMarker(GoodMarker, {{"level2.txt", "B"}, {"level3.txt", "A"}}),
                      "files the editor did not write (level1.txt)",
                      [](const TempDir& dir) {
                          ASSERT_EQ(0, mkfifo(dir.File(".renumber/level1.txt").c_str(), 0644));
                      }},
        UntrustedCase{"a staged link",
                      WithMarker(GoodMarker, {{"level2.txt", "B"}, {"level3.txt", "A"}}),
                      "files the editor did not write (level1.txt)",
                      [](const TempDir& dir) {
                          std::filesystem::create_symlink(dir.File("level3.txt"),
                                                          dir.File(".renumber/level1.txt"));
                      }},
        UntrustedCase{"a foreign file, not committed",
                      {{"level1.txt", "C"}, {"notes.txt", "mine"}},
                      "files the editor did not write (notes.txt)"},
        UntrustedCase{"a sub-folder, not committed",
                      {{"level1.txt", "C"}, {"sub/deep.txt", "deep"}},
                      "files the editor did not write (sub)"}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.title))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// Every level is read whole before a renumbering: a file beyond the size of
// any level is refused, and nothing changes.
TEST_F(TLevelFolderTest, OversizedLevelStopsARenumbering)
{
    // The second level is one byte over MaxLevelFileSize, so the Move must fail before any level
    // file is renamed or staged.
    Levels({"A", std::string(MaxLevelFileSize + 1, '.'), "C"});
    EXPECT_THROW(folder.Move(0, 1), EInOutError);
    EXPECT_EQ("A", Contents()[0]);
    EXPECT_EQ((std::vector<std::string>{"level1.txt", "level2.txt", "level3.txt"}), Entries());
}

} // namespace
