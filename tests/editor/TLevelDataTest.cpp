/*
 * Tests reading, writing and clearing level files through LoadLevelFile, SaveLevelFile and
 * ClearLevel. Most read tests load a text and save it again, so the saved canonical text shows
 * what the reader made of it. They cover exact round trips and lenient reading of extra text,
 * short lines, LF line ends and odd name markers. Other tests check the [column][row] indexing,
 * which TLevelData fields each operation resets, and the EInOutError raised for missing, special
 * or oversized files. The save tests check that a save is a rename of a "<name>.new" file, how a
 * taken temporary name is handled, saving through links, and saving in a read-only folder from a
 * forked child.
 */
#include "TLevelData.h"
#include "EInOutError.h"
#include "EditorFixtures.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Loads the text as a level file and saves the level again; the saved text
// shows the grid and name the reader made of it.
std::string LoadAndSave(const std::string& text, TLevelData& level)
{
    // A fresh TempDir per call keeps in.txt and out.txt of one case away from every other case.
    TempDir dir;
    LoadLevelFile(Q(dir.Write("in.txt", text)), level);
    SaveLevelFile(Q(dir.File("out.txt")), level);
    return TempDir::Read(dir.File("out.txt"));
}

struct FileCase {
    const char* title;
    std::string text;
    std::string saved; // empty: the text itself
    friend void PrintTo(const FileCase& c, std::ostream* out) { *out << c.title; }
};

class LevelFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(LevelFileTest, LoadsAndSavesCanonically)
{
    const FileCase& c = GetParam();
    TLevelData level;
    // With saved empty the text must come back byte for byte; either way the load must leave the
    // record valid and not modified.
    EXPECT_EQ(c.saved.empty() ? c.text : c.saved, LoadAndSave(c.text, level));
    EXPECT_TRUE(level.Valid);
    EXPECT_FALSE(level.Modified);
}

// The same file with text after the 40th character of every grid line.
std::string WithExtraText(const std::string& canonical)
{
    std::string text;
    for (size_t line = 0; line < 10; ++line)
        text += canonical.substr(line * 42, 40) + (line % 2 ? "1S2E\r\n" : "extra text\r\n");
    // Byte 420 is just past the tenth grid line, so what follows, the marker and the name, is kept
    // unchanged.
    return text + canonical.substr(420);
}

// Forty characters, a full row of 20 cells, mixing the brick codes 1 to 9 and '#' with the
// power-up codes and one empty cell.
const std::string Full = "1S2E3L4F5I6W7.8.9.#.#S..1.2.3.4.5.6.7.8.";

// Each text here is already canonical, so loading and saving must reproduce it exactly, down to a
// name with leading and trailing blanks, a tab and a byte outside ASCII.
INSTANTIATE_TEST_SUITE_P(
    Canonical, LevelFileTest,
    ::testing::Values(
        FileCase{"empty level without name", CanonicalLevel({}), ""},
        FileCase{"every code with a name",
                 CanonicalLevel({Full, "", Full, "", "", "", "", "", "", Full}, "The Name"), ""},
        FileCase{"power-up without brick", CanonicalLevel({".S..#E"}, "x"), ""},
        FileCase{"name with blanks and odd bytes", CanonicalLevel({"1."}, "  caf\xe9 \t name  "),
                 ""}));

// Each text is read leniently and saved in canonical form. Cells beyond the 20th are dropped, and
// missing lines and cells become empty. A missing or empty name line gives no name. Only a line
// that is exactly ":" counts as the marker, so ":x" and " :" are skipped, and only the line after
// it is the name. For example "1S2" becomes "1S2." and "#" becomes "#.", while ' ', '0', 'a', 'e',
// 's' and 'x' all read as '.'. A ":" straight after the tenth line's 40 cell characters also
// counts as the marker.
INSTANTIATE_TEST_SUITE_P(
    Forgiving, LevelFileTest,
    ::testing::Values(
        FileCase{"text after the 20th cell is dropped",
                 WithExtraText(CanonicalLevel({Full, "", Full}, "Name")),
                 CanonicalLevel({Full, "", Full}, "Name")},
        FileCase{"no marker line", CanonicalLevel({"1S"}) + "Name\r\n", CanonicalLevel({"1S"})},
        FileCase{"marker as the last line", CanonicalLevel({"1S"}) + ":\r\n",
                 CanonicalLevel({"1S"})},
        FileCase{"marker at the end without line end", CanonicalLevel({"1S"}) + ":",
                 CanonicalLevel({"1S"})},
        FileCase{"empty name line", CanonicalLevel({"1S"}) + ":\r\n\r\n", CanonicalLevel({"1S"})},
        FileCase{"three grid lines only", "1S\r\n2E\r\n3L\r\n", CanonicalLevel({"1S", "2E", "3L"})},
        FileCase{"LF-only line ends", "1S\n2E\n\n\n\n\n\n\n\n9W\n:\nName\n",
                 CanonicalLevel({"1S", "2E", "", "", "", "", "", "", "", "9W"}, "Name")},
        FileCase{"short and odd lines", "1S2\r\n#\r\n", CanonicalLevel({"1S2.", "#."})},
        FileCase{"unknown codes are empty", " S0Ea.4e5s6x", CanonicalLevel({".S.E..4.5.6."})},
        FileCase{"lines before the marker are skipped",
                 CanonicalLevel({"1S"}) + "junk\r\n:x\r\n :\r\n:\r\nName\r\nMore\r\n",
                 CanonicalLevel({"1S"}, "Name")},
        FileCase{"marker right after the tenth line's 20th cell",
                 CanonicalLevel({}).substr(0, 378) + std::string(40, '.') + ":\r\nName\r\n",
                 CanonicalLevel({}, "Name")},
        FileCase{"empty file", "", CanonicalLevel({})}));

TEST(TLevelDataTest, CellsAreIndexedByColumnThenRow)
{
    std::vector<std::string> rows(10);
    rows[0] = "4E#.";
    rows[9] = std::string(38, '.') + "7W";
    TempDir dir;
    TLevelData level;
    LoadLevelFile(Q(dir.Write("level.txt", CanonicalLevel(rows, "Name"))), level);

    // '4' and 'E' give brick 4 and power-up 2, and '#' with '.' gives brick 10 and no power-up.
    EXPECT_EQ(4, level.Cells[0][0].Brick);
    EXPECT_EQ(2, level.Cells[0][0].PowerUp);
    EXPECT_EQ(10, level.Cells[1][0].Brick);
    EXPECT_EQ(0, level.Cells[1][0].PowerUp);
    // The last two characters of row 9 land at Cells[19][9], so the first index is the column and
    // the second the row.
    EXPECT_EQ(7, level.Cells[19][9].Brick);
    EXPECT_EQ(6, level.Cells[19][9].PowerUp);
    EXPECT_EQ("Name", level.Name);
    EXPECT_EQ(Q(dir.File("level.txt")), level.FileName);
}

// Loading resets everything the file does not set: the old name is cleared because the file has no
// name line, and the cell at [5][5] is empty again.
TEST(TLevelDataTest, LoadingReplacesTheWholeRecord)
{
    TempDir dir;
    TLevelData level;
    ClearLevel(level);
    level.Modified = true;
    level.Name = "old";
    level.Cells[5][5] = {3, 3};
    LoadLevelFile(Q(dir.Write("level.txt", CanonicalLevel({"1S"}))), level);

    EXPECT_TRUE(level.Valid);
    EXPECT_FALSE(level.Modified);
    EXPECT_EQ("", level.Name);
    EXPECT_EQ(0, level.Cells[5][5].Brick);
    EXPECT_EQ(1, level.Cells[0][0].Brick);
}

// Clearing also forgets the file name, so a cleared level counts as new and never saved.
TEST(TLevelDataTest, ClearLevelGivesAnEmptyNewLevel)
{
    TLevelData level;
    level.Modified = true;
    level.FileName = "data/levels/level1.txt";
    level.Name = "Name";
    level.Cells[19][9] = {10, 6};
    ClearLevel(level);

    EXPECT_TRUE(level.Valid);
    EXPECT_FALSE(level.Modified);
    EXPECT_TRUE(level.FileName.isEmpty());
    EXPECT_EQ("", level.Name);
    EXPECT_EQ(0, level.Cells[19][9].Brick);
    EXPECT_EQ(0, level.Cells[19][9].PowerUp);
}

TEST(TLevelDataTest, SavingSetsFileNameAndKeepsModified)
{
    TempDir dir;
    TLevelData level;
    ClearLevel(level);
    level.Modified = true;
    level.Cells[0][0] = {11, 7}; // outside the tables: no characters
    level.Cells[1][0] = {1, 1};

    // Saving records the path in FileName but leaves Modified as it was.
    EXPECT_TRUE(SaveLevelFile(Q(dir.File("level.txt")), level));
    EXPECT_TRUE(level.Modified);
    EXPECT_EQ(Q(dir.File("level.txt")), level.FileName);
    // Cell 0 writes no characters at all, so the first line is only 38 characters: "1S" from cell
    // 1 and 18 empty cells. From byte 42 on, the file equals an empty level's.
    EXPECT_EQ("1S" + std::string(36, '.') + "\r\n" + CanonicalLevel({}).substr(42),
              TempDir::Read(dir.File("level.txt")));
}

TEST(TLevelDataTest, SavingReplacesAnExistingFile)
{
    TempDir dir;
    // The old 2000 bytes are far longer than a level, so any bytes left past the new end would
    // show in the comparison.
    const std::string path = dir.Write("level.txt", std::string(2000, 'x'));
    TLevelData level;
    ClearLevel(level);
    SaveLevelFile(Q(path), level);
    EXPECT_EQ(CanonicalLevel({}), TempDir::Read(path));
}

struct PathCase {
    const char* title;
    std::string path; // inside the test's folder
    // Text the error message must contain; an empty reason matches any message, since strstr finds
    // an empty string in any text.
    const char* reason;
    friend void PrintTo(const PathCase& c, std::ostream* out) { *out << c.title; }
};

class UnreadablePathTest : public ::testing::TestWithParam<PathCase> {};

// A failed load raises EInOutError with the path and the system's reason in the message. It leaves
// the record invalid and its name and file name cleared, though it held a name before.
TEST_P(UnreadablePathTest, LoadRaisesAndLeavesTheRecordZeroed)
{
    TempDir dir;
    dir.Write("folder/file.txt", "1S");
    const QString path = Q(dir.File(GetParam().path));
    TLevelData level;
    ClearLevel(level);
    level.Name = "old";
    try {
        LoadLevelFile(path, level);
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(path, error.FileName());
        EXPECT_NE(nullptr, std::strstr(error.what(), path.toUtf8().constData())) << error.what();
        EXPECT_NE(nullptr, std::strstr(error.what(), GetParam().reason)) << error.what();
    }
    EXPECT_FALSE(level.Valid);
    EXPECT_EQ("", level.Name);
    EXPECT_TRUE(level.FileName.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadablePathTest,
    ::testing::Values(PathCase{"missing file", "missing.txt", "No such file or directory"},
                      PathCase{"missing folder", "nowhere/level.txt", "No such file or directory"},
                      PathCase{"a folder", "folder", "directory"}));

// A FIFO with no writer blocks an open for reading, and /dev/zero never ends. The loader must
// refuse all three paths as not regular files, the link included, instead of opening and reading
// them.
TEST(TLevelDataTest, SpecialFilesAreRefusedWithoutWaiting)
{
    TempDir dir;
    ASSERT_EQ(0, mkfifo(dir.File("fifo.txt").c_str(), 0644));
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.txt"));
    for (const std::string& path :
         {dir.File("fifo.txt"), dir.File("zero.txt"), std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        TLevelData level;
        try {
            LoadLevelFile(Q(path), level);
            ADD_FAILURE() << "no error raised";
        } catch (const EInOutError& error) {
            EXPECT_NE(nullptr, std::strstr(error.what(), "Not a regular file")) << error.what();
        }
        EXPECT_FALSE(level.Valid);
    }
}

// A level is a few hundred bytes: a file beyond the limit is refused before
// it is read, whatever it holds.
TEST(TLevelDataTest, FileLargerThanTheLimitIsRefused)
{
    TempDir dir;
    const std::string level = CanonicalLevel({"1S"}, "Name");
    // The padding makes the file exactly MaxLevelFileSize bytes, which must still load; the second
    // file is one byte longer and must be refused.
    const std::string padding(MaxLevelFileSize - level.size(), '\n');
    TLevelData level1;
    LoadLevelFile(Q(dir.Write("limit.txt", level + padding)), level1);
    EXPECT_EQ(1, level1.Cells[0][0].Brick);

    const QString path = Q(dir.Write("over.txt", level + padding + "\n"));
    TLevelData level2;
    try {
        LoadLevelFile(path, level2);
        ADD_FAILURE() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(path, error.FileName());
        EXPECT_NE(nullptr, std::strstr(error.what(), "larger than 1 MB")) << error.what();
    }
    EXPECT_FALSE(level2.Valid);
}

// A leftover "level.txt.new" holding any text is treated as the remains of a save cut short. It is
// written over and renamed into place, so afterwards only level.txt is in the folder.
TEST(TLevelDataTest, SaveReusesAStaleTemporaryFileAndLeavesNothingBeside)
{
    TempDir dir;
    const std::string path = dir.Write("level.txt", CanonicalLevel({"1."}));
    dir.Write("level.txt.new", "left by a save that was cut short");
    TLevelData level;
    ClearLevel(level);
    level.Cells[0][0] = {2, 0};
    SaveLevelFile(Q(path), level);

    EXPECT_EQ(CanonicalLevel({"2."}), TempDir::Read(path));
    EXPECT_EQ(std::vector<std::string>{"level.txt"}, FolderEntries(dir));
}

struct TakenNameCase {
    const char* title;
    std::function<void(const TempDir&)> make; // puts something at "level.txt.new"
    friend void PrintTo(const TakenNameCase& c, std::ostream* out) { *out << c.title; }
};

class TakenTemporaryNameTest : public ::testing::TestWithParam<TakenNameCase> {};

// Something that is not a save cut short stands at the temporary name: the
// save takes another name, stays a rename over the file (never a rewrite in
// place, which a crash could cut short), and leaves that thing alone.
TEST_P(TakenTemporaryNameTest, SaveStaysAtomicAndLeavesItAlone)
{
    TempDir dir;
    const std::string path = dir.Write("level.txt", CanonicalLevel({"1."}));
    const std::string victim = dir.Write("victim.txt", "keep");
    GetParam().make(dir);
    // The type of whatever stands at the temporary name is noted without following links, to check
    // afterwards that it was neither removed nor replaced.
    const std::filesystem::file_status before =
        std::filesystem::symlink_status(dir.File("level.txt.new"));
    struct stat original;
    // Comparing inode numbers tells a rename from a rewrite: a file renamed over level.txt has a
    // new inode, a file written in place keeps the old one.
    ASSERT_EQ(0, stat(path.c_str(), &original));

    TLevelData level;
    ClearLevel(level);
    level.Cells[0][0] = {2, 0};
    SaveLevelFile(Q(path), level);

    EXPECT_EQ(CanonicalLevel({"2."}), TempDir::Read(path));
    struct stat saved;
    ASSERT_EQ(0, stat(path.c_str(), &saved));
    EXPECT_NE(original.st_ino, saved.st_ino) << "rewritten in place";
    EXPECT_EQ(before.type(), std::filesystem::symlink_status(dir.File("level.txt.new")).type());
    EXPECT_EQ("keep", TempDir::Read(victim));
    // The save's own temporary file under another name must be gone afterwards, leaving only the
    // three entries.
    EXPECT_EQ((std::vector<std::string>{"level.txt", "level.txt.new", "victim.txt"}),
              FolderEntries(dir));
}

// The link points at victim.txt, so a save that wrote through it would change "keep"; a FIFO
// without a reader would block a plain open for writing.
INSTANTIATE_TEST_SUITE_P(
    Things, TakenTemporaryNameTest,
    ::testing::Values(TakenNameCase{"a folder",
                                    [](const TempDir& dir) {
                                        dir.Write("level.txt.new/inside.txt", "x");
                                    }},
                      TakenNameCase{"a link to another file",
                                    [](const TempDir& dir) {
                                        std::filesystem::create_symlink(dir.File("victim.txt"),
                                                                        dir.File("level.txt.new"));
                                    }},
                      TakenNameCase{"a FIFO", [](const TempDir& dir) {
                                        ASSERT_EQ(0,
                                                  mkfifo(dir.File("level.txt.new").c_str(), 0644));
                                    }}));

// Saving under a link's name must write the link's target and leave the link a link, not replace
// it with a plain file.
TEST(TLevelDataTest, SaveThroughALinkKeepsTheLink)
{
    TempDir dir;
    const std::string target = dir.Write("real/level.txt", CanonicalLevel({"1."}));
    std::filesystem::create_symlink(target, dir.File("level.txt"));
    TLevelData level;
    ClearLevel(level);
    level.Cells[0][0] = {3, 0};
    SaveLevelFile(Q(dir.File("level.txt")), level);

    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("level.txt")));
    EXPECT_EQ(CanonicalLevel({"3."}), TempDir::Read(target));
}

// Runs the saves in a child that has no right to create files in the folder.
// Root has every right, so as root the child first enters a user namespace
// of its own, where root's files no longer belong to it.
enum ChildResult { BothAsExpected = 0, InPlaceFailed = 1, NewFileWritten = 2, NoNamespace = 3 };

// Every path of the child ends in _exit, so the child never returns into the test runner and skips
// the parent's exit handlers and buffered output. The save over an existing, writable file must
// succeed, and the save of a new file must fail because the folder allows no new entries. The exit
// code tells which of the two went wrong.
int SaveWithoutFolderRights(const QString& existing, const QString& fresh)
{
    const pid_t child = fork();
    if (child == 0) {
        // Only root needs the namespace; for any other user the folder's mode already forbids
        // creating files.
        if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0)
            _exit(NoNamespace);
        TLevelData level;
        ClearLevel(level);
        level.Cells[0][0] = {2, 0};
        try {
            SaveLevelFile(existing, level);
        } catch (const EInOutError&) {
            _exit(InPlaceFailed);
        }
        try {
            SaveLevelFile(fresh, level);
            _exit(NewFileWritten);
        } catch (const EInOutError&) {
            _exit(BothAsExpected);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and reports -1, which matches none of the
    // results.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TLevelDataTest, WritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    TempDir dir;
    const std::string path = dir.Write("levels/level1.txt", CanonicalLevel({"1."}));
    const std::filesystem::path folder = dir.File("levels");
    // The file stays writable (0666) while the folder becomes read-only (0555), so no temporary
    // file can be created beside it and the save has to write into the file itself.
    std::filesystem::permissions(path, std::filesystem::perms(0666));
    std::filesystem::permissions(folder, std::filesystem::perms(0555));
    const int result = SaveWithoutFolderRights(Q(path), Q(dir.File("levels/level2.txt")));
    // The folder's rights are given back before any check or skip, so a failing expectation never
    // leaves a read-only folder behind.
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    if (result == NoNamespace)
        GTEST_SKIP() << "no user namespace to drop root's rights in";

    EXPECT_EQ(BothAsExpected, result);
    EXPECT_EQ(CanonicalLevel({"2."}), TempDir::Read(path));
    // Neither a temporary file nor level2.txt may remain in the folder.
    EXPECT_EQ(std::vector<std::string>{"level1.txt"}, FolderEntries(folder));
}

class UnwritablePathTest : public ::testing::TestWithParam<PathCase> {};

// A failed save raises with the path in the message, keeps the old FileName, and leaves the file
// that stands in the way untouched.
TEST_P(UnwritablePathTest, SaveRaisesAndKeepsFileName)
{
    TempDir dir;
    dir.Write("folder/file.txt", "1S");
    const QString path = Q(dir.File(GetParam().path));
    TLevelData level;
    ClearLevel(level);
    level.FileName = "before.txt";
    try {
        SaveLevelFile(path, level);
        FAIL() << "no error raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(path, error.FileName());
        EXPECT_NE(nullptr, std::strstr(error.what(), path.toUtf8().constData())) << error.what();
    }
    EXPECT_EQ("before.txt", level.FileName);
    EXPECT_EQ("1S", TempDir::Read(dir.File("folder/file.txt")));
}

// These saves fail because the folder is missing, the path is a folder, or a parent of the path is
// a plain file; the empty reasons accept any message.
INSTANTIATE_TEST_SUITE_P(Paths, UnwritablePathTest,
                         ::testing::Values(PathCase{"missing folder", "nowhere/level.txt", ""},
                                           PathCase{"a folder", "folder", ""},
                                           PathCase{"below a file", "folder/file.txt/level.txt",
                                                    ""}));

} // namespace
