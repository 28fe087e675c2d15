/*
 * Checks the level list: how LevelNumber reads a number from a file name, how the listed files are
 * ordered by that number, and which number and folder a new level is saved under. It also checks
 * that listed levels load from and save to the working folder rather than the program folder, and
 * that a failed load or save leaves the window as it was. The remaining tests cover the highlight
 * that follows the level in the grid and the window's fit on the screen. Most tests write files
 * into the fixture's work folder, open the window, then read back captions, labels, file contents
 * and the recorded errors and questions.
 */
#include "EditorFixtures.h"
#include "LevelNumber.h"
#include "MainFormTest.h"
#include "TDrawGrid.h"
#include "TListView.h"

#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <filesystem>

namespace {

struct NumberCase {
    const char* name;
    int number;
    friend void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }
};

class LevelNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LevelNumberTest, ReadsTheNumberInTheName)
{
    EXPECT_EQ(GetParam().number, LevelNumber(QString::fromUtf8(GetParam().name)))
        << GetParam().name;
}

// The cases pin down the rules: a sign and digits that end at the first dot count wherever they
// start, so "level 7" gives 7 and "level1.2" gives 1. Digits followed by a letter give 0, and so
// does a name with no digits. A number past int's range gives 0, while 2147483647 itself is kept.
INSTANTIATE_TEST_SUITE_P(
    Names, LevelNumberTest,
    ::testing::Values(NumberCase{"level12.txt", 12}, NumberCase{"levelA1.txt", 1},
                      NumberCase{"LEVEL3.TXT", 3}, NumberCase{"x.txt", 0}, NumberCase{".txt", 0},
                      NumberCase{"", 0}, NumberCase{"level.txt", 0}, NumberCase{"level-3.txt", -3},
                      NumberCase{"level+5.txt", 5}, NumberCase{"level-.txt", 0},
                      NumberCase{"level 7.txt", 7}, NumberCase{"level12a.txt", 0},
                      NumberCase{"level1.2.txt", 1}, NumberCase{"level_4.txt", 4},
                      NumberCase{"level99999999999.txt", 0},
                      NumberCase{"level2147483647.txt", 2147483647}));

using LevelListTest = MainFormTest;

TEST_F(LevelListTest, ListsTheLevelFilesInNumberOrder)
{
    for (const char* name :
         {"level12.txt", "level2.txt", "levelA1.txt", "x.txt", ".txt", "level-3.txt", "notes.dat"})
        WriteLevel(name, CanonicalLevel({}));
    std::filesystem::create_directories(work.File("data/levels/folder.txt"));
    Open();

    const QStringList captions = Captions();
    // Of the names written, notes.dat is not a .txt file and folder.txt is a folder, so six
    // entries remain.
    ASSERT_EQ(6, captions.size()) << ::testing::PrintToString(captions);
    // Sorted by number: -3 first, then the two 0s, then 1, 2 and 12.
    EXPECT_EQ("level-3.txt", captions[0]);
    // x.txt and .txt both count as 0, in either order.
    QStringList zeros = captions.mid(1, 2);
    zeros.sort();
    EXPECT_EQ((QStringList{".txt", "x.txt"}), zeros);
    EXPECT_EQ((QStringList{"levelA1.txt", "level2.txt", "level12.txt"}), captions.mid(3));
}

struct NewLevelCase {
    const char* title;
    std::vector<std::string> listed;
    const char* expected;
    friend void PrintTo(const NewLevelCase& c, std::ostream* out) { *out << c.title; }
};

class NewLevelTest : public MainFormTest, public ::testing::WithParamInterface<NewLevelCase> {};

TEST_P(NewLevelTest, SavesIntoTheListedSetAsTheNextNumber)
{
    for (const std::string& name : GetParam().listed)
        WriteLevel(name, CanonicalLevel({}));
    Open();
    Click(BrickButton(0));
    ClickCell(2, 3);
    Click(form->btnSaveLevel);

    const QString expected = QString::fromLatin1(GetParam().expected);
    const QString path = "data/levels/" + expected;
    // The click at cell (2,3) puts brick 1 in row 3's third cell, which is "....1." in the file's
    // two-character cells.
    EXPECT_EQ(CanonicalLevel({"", "", "", "....1."}), TempDir::Read(work.File(path.toStdString())));
    // Never under the program's folder.
    EXPECT_FALSE(
        std::filesystem::exists(work.File("program/data/levels/" + expected.toStdString())));
    EXPECT_EQ(path, form->Level.FileName);
    EXPECT_EQ("Level: " + path, form->labLevel->text());
    EXPECT_EQ(expected, Captions().last());
    // The save added exactly one caption.
    EXPECT_EQ(static_cast<int>(GetParam().listed.size()) + 1, Captions().size());
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);

    // The level now has its file: the next save writes there again.
    Click(form->btnSaveLevel);
    // The second save reused the file, so no caption was added.
    EXPECT_EQ(static_cast<int>(GetParam().listed.size()) + 1, Captions().size());
}

// The new number is one more than the largest listed: 5 gives 6, an empty list gives 1, and
// levelA1, x and level-3 read as 1, 0 and -3, which gives 2.
INSTANTIATE_TEST_SUITE_P(Lists, NewLevelTest,
                         ::testing::Values(NewLevelCase{"after the largest number",
                                                        {"level1.txt", "level2.txt", "level5.txt"},
                                                        "level6.txt"},
                                           NewLevelCase{"first level", {}, "level1.txt"},
                                           NewLevelCase{"odd names count too",
                                                        {"levelA1.txt", "x.txt", "level-3.txt"},
                                                        "level2.txt"}));

TEST_F(LevelListTest, NewLevelNeverOverwritesAFileThatCameAfterTheList)
{
    WriteLevel("level1.txt", CanonicalLevel({}));
    Open();
    // level2.txt appears only after the list was read, so the editor skips that number rather than
    // overwriting the file.
    WriteLevel("level2.txt", "keep me");
    Click(form->btnSaveLevel);

    EXPECT_EQ("keep me", TempDir::Read(work.File("data/levels/level2.txt")));
    EXPECT_EQ("data/levels/level3.txt", form->Level.FileName);
    // The list is not read again; it only gains the saved level.
    EXPECT_EQ((QStringList{"level1.txt", "level3.txt"}), Captions());
}

TEST_F(LevelListTest, ListedLevelLoadsFromTheWorkingFolder)
{
    WriteLevel("level1.txt", CanonicalLevel({"", "..#E"}, "First"));
    // A different level under program/ must not be the one loaded.
    work.Write("program/data/levels/level1.txt", CanonicalLevel({"9W"}));
    Open();
    SelectLevel("level1.txt");

    EXPECT_EQ("Level: data/levels/level1.txt", form->labLevel->text());
    // The cell "#E" is brick 10, and the test expects power-up 2 from the E.
    EXPECT_EQ(10, Cell(1, 1).Brick);
    EXPECT_EQ(2, Cell(1, 1).PowerUp);
    EXPECT_EQ(0, Cell(0, 0).Brick);
    EXPECT_EQ("First", form->Level.Name);

    // Saving a listed level writes where it came from, name included.
    Click(BrickButton(8));
    ClickCell(0, 0);
    Click(form->btnSaveLevel);
    EXPECT_EQ(CanonicalLevel({"9.", "..#E"}, "First"),
              TempDir::Read(work.File("data/levels/level1.txt")));
    EXPECT_EQ(1, Captions().size());
}

TEST_F(LevelListTest, FailedLoadKeepsLevelAndLabel)
{
    WriteLevel("level1.txt", CanonicalLevel({"1S"}));
    WriteLevel("level2.txt", CanonicalLevel({"2E"}));
    Open();
    SelectLevel("level1.txt");
    // The file disappears after the list was read, so loading it fails.
    std::filesystem::remove(work.File("data/levels/level2.txt"));
    SelectLevel("level2.txt");

    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("data/levels/level2.txt")) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains("No such file or directory")) << errors[0].toStdString();
    EXPECT_EQ("Level: data/levels/level1.txt", form->labLevel->text());
    EXPECT_EQ("data/levels/level1.txt", form->Level.FileName);
    EXPECT_EQ(1, Cell(0, 0).Brick);
}

TEST_F(LevelListTest, FailedSaveOfANewLevelAddsNoItem)
{
    WriteLevel("level1.txt", CanonicalLevel({}));
    Open();
    std::filesystem::remove_all(work.File("data/levels"));
    // The offer to save into one of the player's sets instead is declined.
    choices = {-1};
    Click(form->btnSaveLevel);

    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("data/levels/level2.txt")) << errors[0].toStdString();
    ASSERT_EQ(1, questions.size());
    // The question repeats the error message before making its offer.
    EXPECT_TRUE(questions[0].startsWith(errors[0])) << questions[0].toStdString();
    EXPECT_EQ((QStringList{"level1.txt"}), Captions());
    // The failed save keeps the level unsaved: no file name, and the "New one" label.
    EXPECT_TRUE(form->Level.FileName.isEmpty());
    EXPECT_EQ("Level: New one", form->labLevel->text());
}

TEST_F(LevelListTest, HighlightFollowsTheLevelInTheGrid)
{
    WriteLevel("level1.txt", CanonicalLevel({"1."}));
    Open();
    SelectLevel("level1.txt");
    ASSERT_EQ("level1.txt", SelectedCaption());

    Click(form->btnNewLevel);
    // A new level matches no listed file, so nothing is highlighted.
    EXPECT_EQ("", SelectedCaption());
    Click(BrickButton(1));
    ClickCell(0, 0);
    Click(form->btnSaveLevel);
    // The saved level gets the next free number, and its entry becomes the highlighted one.
    EXPECT_EQ("level2.txt", SelectedCaption());
    EXPECT_EQ("data/levels/level2.txt", form->Level.FileName);

    // The highlighted old level loads again with a click (after the question).
    Click(form->btnNewLevel);
    SelectLevel("level1.txt");
    EXPECT_EQ("Level: data/levels/level1.txt", form->labLevel->text());
    EXPECT_EQ(1, Cell(0, 0).Brick);
    EXPECT_TRUE(questions.isEmpty()) << ::testing::PrintToString(questions);
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

TEST_F(LevelListTest, WindowFitsTheAvailableScreen)
{
    Open();
    const QRect screen = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    // Checks the whole frame, title bar included, not just the client area.
    EXPECT_TRUE(screen.contains(frame))
        << "screen " << screen.width() << "x" << screen.height() << ", window " << frame.x() << ","
        << frame.y() << " " << frame.width() << "x" << frame.height();
    // The grid's rectangle in screen coordinates must be fully visible too.
    const QRect grid(form->dgrdField->mapToGlobal(QPoint(0, 0)), form->dgrdField->size());
    EXPECT_TRUE(screen.contains(grid));
}

} // namespace
