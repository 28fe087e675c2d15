/*
 * Drives the main form's level actions (move up, move down, delete, duplicate) on a folder of
 * three numbered levels. Each test then checks the files on disk, the list captions, the selection
 * and the grid. Order reads the files back by number, so a folder's contents read as one string
 * such as "213". The test queues the message-box replies in answers, and questions records what
 * was asked, in order.
 */
#include "EditorFixtures.h"
#include "MainFormTest.h"

#include <QAction>
#include <QLabel>

#include <filesystem>

namespace {

class LevelManagementTest : public MainFormTest {
protected:
    // level1.txt to level3.txt holding brick kinds 1 to 3 in the corner.
    void OpenThreeLevels()
    {
        // The corner cell holds brick kind number, so each file's text starts with that digit,
        // which Order reads back.
        for (int number = 1; number <= 3; ++number)
            WriteLevel("level" + std::to_string(number) + ".txt",
                       CanonicalLevel({std::to_string(number) + "."}));
        Open();
    }

    // The corner brick of each numbered level file, in number order.
    std::string Order() const
    {
        std::string order;
        // Counts up from 1 and stops at the first file that reads as empty; e.g. after level1
        // moves down, the files start with 2, 1 and 3, giving "213".
        for (int number = 1;; ++number) {
            const std::string text =
                TempDir::Read(work.File("data/levels/level" + std::to_string(number) + ".txt"));
            if (text.empty())
                return order;
            order += text[0];
        }
    }
};

TEST_F(LevelManagementTest, MovingRenumbersAndKeepsTheLevelShown)
{
    OpenThreeLevels();
    SelectLevel("level1.txt");
    // Captions name positions, so the selection follows to level2.txt while the grid keeps showing
    // the moved level's brick 1.
    form->menMoveLevelDown->trigger();
    EXPECT_EQ("213", Order());
    EXPECT_EQ("level2.txt", SelectedCaption());
    EXPECT_EQ(1, Cell(0, 0).Brick);
    EXPECT_EQ("Level: data/levels/level2.txt", form->labLevel->text());

    SelectLevel("level3.txt");
    form->menMoveLevelUp->trigger();
    EXPECT_EQ("231", Order());
    EXPECT_EQ("level2.txt", SelectedCaption());
    EXPECT_EQ(3, Cell(0, 0).Brick);
    form->menMoveLevelUp->trigger();
    // The first trigger reaches the top (321); the second has no level above it and leaves the
    // order and captions unchanged.
    form->menMoveLevelUp->trigger(); // at the top: nothing moves
    EXPECT_EQ("321", Order());
    EXPECT_EQ((QStringList{"level1.txt", "level2.txt", "level3.txt"}), Captions());
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

TEST_F(LevelManagementTest, DeletingAsksFirst)
{
    OpenThreeLevels();
    SelectLevel("level2.txt");
    // No keeps all three files; the Yes below removes level2 and renumbers level3 into its place,
    // which stays selected and now shows brick 3.
    answers = {QMessageBox::No};
    form->menDeleteLevel->trigger();
    EXPECT_EQ(QStringList{"Delete the level level2.txt?"}, questions);
    EXPECT_EQ("123", Order());

    answers = {QMessageBox::Yes};
    form->menDeleteLevel->trigger();
    EXPECT_EQ("13", Order());
    EXPECT_EQ((QStringList{"level1.txt", "level2.txt"}), Captions());
    EXPECT_EQ("level2.txt", SelectedCaption());
    EXPECT_EQ(3, Cell(0, 0).Brick);
}

TEST_F(LevelManagementTest, DuplicatingSavesChangesFirst)
{
    OpenThreeLevels();
    SelectLevel("level1.txt");
    Click(BrickButton(9));
    ClickCell(1, 0);
    answers = {QMessageBox::Save};
    form->menDuplicateLevel->trigger();
    EXPECT_EQ(QStringList{"Level changed, save changes to disk?"}, questions);
    // Save writes the painted level first, so the copy inserted as level2 holds the change and
    // each later level moves one number up.
    EXPECT_EQ("1123", Order());
    EXPECT_EQ(CanonicalLevel({"1.#."}), TempDir::Read(work.File("data/levels/level2.txt")));
    EXPECT_EQ("level2.txt", SelectedCaption());
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(LevelManagementTest, DeletingTheChangedLevelInTheGridAsksAboutItsChangesFirst)
{
    OpenThreeLevels();
    SelectLevel("level3.txt");
    ClickCell(1, 0); // nothing chosen: no change
    Click(BrickButton(0));
    ClickCell(1, 0);
    // Discard answers the unsaved-change question and Yes the deletion, in that order; removing
    // the last level leaves level2.txt selected.
    answers = {QMessageBox::Discard, QMessageBox::Yes};
    form->menDeleteLevel->trigger();
    EXPECT_EQ((QStringList{"Level changed, save changes to disk?", "Delete the level level3.txt?"}),
              questions);
    EXPECT_EQ("12", Order());
    EXPECT_EQ("level2.txt", SelectedCaption());
    EXPECT_FALSE(std::filesystem::exists(work.File("data/levels/level3.txt")));
}

// The start-up recovery with a link in place of its staging folder: the
// folder it leads to keeps everything, and the designer is told.
TEST_F(LevelManagementTest, StartLeavesALinkedStagingFolderAndSaysSo)
{
    TempDir outside;
    outside.Write("a", "keep");
    outside.Write("sub/b", "keep");
    std::filesystem::create_symlink(outside.Path(), work.File("data/levels/.renumber"));
    OpenThreeLevels();

    // Exactly one error names the link, the linked folder's files survive, and the levels keep
    // their order.
    ASSERT_EQ(1, errors.size());
    EXPECT_TRUE(errors[0].contains("data/levels/.renumber is a link")) << errors[0].toStdString();
    EXPECT_EQ("keep", TempDir::Read(outside.File("a")));
    EXPECT_EQ("keep", TempDir::Read(outside.File("sub/b")));
    EXPECT_EQ((QStringList{"level1.txt", "level2.txt", "level3.txt"}), Captions());
    EXPECT_EQ("123", Order());
}

} // namespace
