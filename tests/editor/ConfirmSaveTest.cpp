/*
 * Tests the editor's question to save a changed level before an action would leave it: switching
 * levels, closing, a new level, deleting, moving and duplicating. A parameterized fixture runs
 * each action under each of the answers Save, Discard and Cancel, fed through answers, while
 * questions records what was asked. Save writes the edited grid before the action, Discard goes on
 * and leaves the file as it was, and Cancel keeps the edited level open with the action not done.
 * Further tests check that an unchanged level asks nothing, that saving clears the marker, that
 * "changed" means differing from the file, and a save that fails.
 */
#include "EditorFixtures.h"
#include "MainFormTest.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include <filesystem>

namespace {

const QString Question = QStringLiteral("Level changed, save changes to disk?");
const std::string Level1 = CanonicalLevel({"1S"});
const std::string Level2 = CanonicalLevel({"2E"});
// Level1 with the fixed brick EditLevel1 paints at cell (1,5): the second two-character pair of
// the sixth line.
const std::string Level1Edited = CanonicalLevel({"1S", "", "", "", "", "..#."});

class ConfirmSaveTest : public MainFormTest {
protected:
    // Opens level1.txt and paints a fixed brick on it.
    void EditLevel1()
    {
        WriteLevel("level1.txt", Level1);
        WriteLevel("level2.txt", Level2);
        Open();
        SelectLevel("level1.txt");
        Click(BrickButton(9));
        ClickCell(1, 5);
        ASSERT_TRUE(form->Level.Modified);
    }

    // Reads the file on disk, to tell whether Save actually wrote the edit.
    std::string Level1File() const { return TempDir::Read(work.File("data/levels/level1.txt")); }
};

struct AnswerCase {
    const char* title;
    QMessageBox::StandardButton answer;
    bool saved;
    bool goesOn; // the switch or the close happens
    friend void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.title; }
};

// goesOn is false only for Cancel; saved is true only for Save.
const AnswerCase Answers[] = {
    {"Save", QMessageBox::Save, true, true},
    {"Discard", QMessageBox::Discard, false, true},
    {"Cancel", QMessageBox::Cancel, false, false},
};

class AnswerTest : public ConfirmSaveTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTest, SwitchingLevels)
{
    EditLevel1();
    answers = {GetParam().answer};
    SelectLevel("level2.txt");

    EXPECT_EQ(QStringList{Question}, questions);
    EXPECT_EQ(GetParam().saved ? Level1Edited : Level1, Level1File());
    // On Cancel level1 stays selected with its fixed brick, which is number 10 after button 9.
    if (GetParam().goesOn) {
        EXPECT_EQ("level2.txt", SelectedCaption());
        EXPECT_EQ("Level: data/levels/level2.txt", form->labLevel->text());
        EXPECT_EQ(2, Cell(0, 0).Brick);
        EXPECT_FALSE(form->Level.Modified);
    } else {
        EXPECT_EQ("level1.txt", SelectedCaption());
        EXPECT_EQ("Level: data/levels/level1.txt", form->labLevel->text());
        EXPECT_EQ(10, Cell(1, 5).Brick);
        EXPECT_TRUE(form->Level.Modified);
    }
}

TEST_P(AnswerTest, ClosingTheWindow)
{
    EditLevel1();
    answers = {GetParam().answer};
    // On Cancel the window stays visible.
    form->menExitClick();

    EXPECT_EQ(QStringList{Question}, questions);
    EXPECT_EQ(GetParam().saved ? Level1Edited : Level1, Level1File());
    EXPECT_EQ(!GetParam().goesOn, form->isVisible());
}

TEST_P(AnswerTest, NewLevel)
{
    EditLevel1();
    answers = {GetParam().answer};
    Click(form->btnNewLevel);

    EXPECT_EQ(QStringList{Question}, questions);
    EXPECT_EQ(GetParam().saved ? Level1Edited : Level1, Level1File());
    // Going on leaves an unnamed, empty grid with no changed marker.
    EXPECT_EQ(GetParam().goesOn, form->Level.FileName.isEmpty());
    EXPECT_EQ(GetParam().goesOn ? 0 : 10, Cell(1, 5).Brick);
    EXPECT_EQ(!GetParam().goesOn, form->isWindowModified());
}

// The changes of the level going are not dropped without a word either.
TEST_P(AnswerTest, DeletingTheEditedLevel)
{
    EditLevel1();
    // The second answer confirms the delete; after a Cancel that question is never asked.
    answers = {GetParam().answer, QMessageBox::Yes};
    form->menDeleteLevel->trigger();

    const QStringList asked{Question, "Delete the level level1.txt?"};
    EXPECT_EQ(GetParam().goesOn ? asked : QStringList{Question}, questions);
    // After the delete the following level takes the name level1.txt, and its grid is shown.
    EXPECT_EQ(GetParam().goesOn ? Level2 : Level1, Level1File());
    EXPECT_EQ(GetParam().goesOn ? 2 : 10, GetParam().goesOn ? Cell(0, 0).Brick : Cell(1, 5).Brick);
}

TEST_P(AnswerTest, MovingTheEditedLevel)
{
    EditLevel1();
    answers = {GetParam().answer};
    form->menMoveLevelDown->trigger();

    EXPECT_EQ(QStringList{Question}, questions);
    const std::string moved = TempDir::Read(work.File("data/levels/level2.txt"));
    // Moving down swaps the files: level2.txt then holds level1 as answered, the edit written only
    // on Save; on Cancel nothing moves.
    EXPECT_EQ(GetParam().goesOn ? (GetParam().saved ? Level1Edited : Level1) : Level2, moved);
    EXPECT_EQ(GetParam().goesOn ? "level2.txt" : "level1.txt", SelectedCaption());
}

TEST_P(AnswerTest, MovingTheEditedLevelUp)
{
    WriteLevel("level1.txt", Level1);
    WriteLevel("level2.txt", Level2);
    Open();
    SelectLevel("level2.txt");
    Click(BrickButton(9));
    ClickCell(1, 5);
    answers = {GetParam().answer};
    form->menMoveLevelUp->trigger();

    EXPECT_EQ(QStringList{Question}, questions);
    const std::string moved = TempDir::Read(work.File("data/levels/level1.txt"));
    const std::string level2Edited = CanonicalLevel({"2E", "", "", "", "", "..#."});
    // The same swap in the other direction, with the edit on level2.
    EXPECT_EQ(GetParam().goesOn ? (GetParam().saved ? level2Edited : Level2) : Level1, moved);
    EXPECT_EQ(GetParam().goesOn ? "level1.txt" : "level2.txt", SelectedCaption());
    EXPECT_EQ(!GetParam().goesOn, form->isWindowModified());
}

TEST_P(AnswerTest, DuplicatingTheEditedLevel)
{
    EditLevel1();
    answers = {GetParam().answer};
    form->menDuplicateLevel->trigger();

    EXPECT_EQ(QStringList{Question}, questions);
    EXPECT_EQ(GetParam().saved ? Level1Edited : Level1, Level1File());
    const std::string second = TempDir::Read(work.File("data/levels/level2.txt"));
    // The copy is inserted as level2.txt and the former level2 moves on to level3.txt; on Cancel
    // level3.txt never appears.
    EXPECT_EQ(GetParam().goesOn ? (GetParam().saved ? Level1Edited : Level1) : Level2, second);
    EXPECT_EQ(GetParam().goesOn, std::filesystem::exists(work.File("data/levels/level3.txt")));
    EXPECT_EQ(GetParam().goesOn ? "level2.txt" : "level1.txt", SelectedCaption());
    EXPECT_EQ(!GetParam().goesOn, form->isWindowModified());
}

INSTANTIATE_TEST_SUITE_P(Answers, AnswerTest, ::testing::ValuesIn(Answers),
                         [](const auto& info) { return std::string(info.param.title); });

TEST_F(ConfirmSaveTest, UnchangedLevelSwitchesAndClosesWithoutAsking)
{
    WriteLevel("level1.txt", Level1);
    WriteLevel("level2.txt", Level2);
    Open();
    SelectLevel("level1.txt");
    SelectLevel("level2.txt");
    EXPECT_EQ("level2.txt", SelectedCaption());
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ConfirmSaveTest, SavingClearsTheChangedFlag)
{
    EditLevel1();
    EXPECT_TRUE(form->isWindowModified());
    Click(form->btnSaveLevel);
    EXPECT_EQ(Level1Edited, Level1File());
    EXPECT_FALSE(form->Level.Modified);
    EXPECT_FALSE(form->isWindowModified());

    SelectLevel("level2.txt");
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ("level2.txt", SelectedCaption());
}

// The marker says exactly whether the level differs from its file, however
// the level got back to it.
TEST_F(ConfirmSaveTest, UnchangedMeansEqualToTheFile)
{
    EditLevel1();
    Click(BrickButton(9));
    Click(form->btnErase);
    ClickCell(1, 5); // painted back by hand
    // The erase puts the cell back as the file holds it, so the level counts as unchanged: the
    // marker compares the grid with the file, not counting edits.
    EXPECT_FALSE(form->Level.Modified);
    EXPECT_FALSE(form->isWindowModified());

    Click(form->btnNewLevel); // unchanged: no question
    EXPECT_TRUE(questions.isEmpty());
    // Undo of the new level brings level1 back under its file name, unchanged because it equals
    // the file.
    form->menUndo->trigger(); // level1.txt as its file holds it
    EXPECT_EQ("data/levels/level1.txt", form->Level.FileName);
    EXPECT_FALSE(form->isWindowModified());
    SelectLevel("level2.txt");
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(2, Cell(0, 0).Brick);
}

TEST_F(ConfirmSaveTest, FailedSaveOnSaveKeepsLevelAndWindow)
{
    WriteLevel("level1.txt", Level1);
    Open();
    // Removing the levels folder makes every save fail.
    std::filesystem::remove_all(work.File("data/levels"));
    Click(BrickButton(0));
    ClickCell(0, 0);

    // Each failed save offers one of the player's sets instead: declined.
    answers = {QMessageBox::Save, QMessageBox::Save};
    // Each failed save offers a choice among the player's sets; -1 declines it, once per attempt.
    choices = {-1, -1};
    SelectLevel("level1.txt");
    EXPECT_EQ(1, errors.size());
    EXPECT_EQ("", SelectedCaption());
    EXPECT_EQ(1, Cell(0, 0).Brick);
    EXPECT_TRUE(form->Level.FileName.isEmpty());

    form->close();
    EXPECT_EQ(2, errors.size());
    // The failed save keeps the window open, and questions holds every question asked over both
    // attempts.
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(4, questions.size());
}

} // namespace
