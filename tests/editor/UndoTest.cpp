/*
 * Drives the editor's main form through the MainFormTest fixture to check undo and redo. A click,
 * a drag stroke and an erase are one step each, and Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z and the tool
 * buttons walk the steps. The undo and redo controls are enabled only while there is a step to
 * take. Undoing back to the saved state clears the changed flag. Switching or creating levels
 * meets the stack as the tests show. Each test calls OpenLevel1 first.
 */
#include "EditorFixtures.h"
#include "MainFormTest.h"
#include "TDrawGrid.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace {

class UndoTest : public MainFormTest {
protected:
    // Opens level1.txt ("1." in the corner) with the second brick chosen.
    void OpenLevel1()
    {
        WriteLevel("level1.txt", CanonicalLevel({"1."}));
        // level2 has brick 2 in the corner, so a test can tell which level is loaded.
        WriteLevel("level2.txt", CanonicalLevel({"2."}));
        Open();
        Activate();
        SelectLevel("level1.txt");
        // In Row0's codes this button paints brick 2.
        Click(BrickButton(1));
    }

    // Ctrl is the default, so Key(Qt::Key_Z) sends Ctrl+Z.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(form.get(), key, modifiers);
    }

    // The bricks of row 0, in the file's codes.
    std::string Row0() const
    {
        std::string row;
        // Only the first six cells: an empty cell is '.', any other gives the digit '0' + Brick.
        for (int column = 0; column < 6; ++column)
            row += Cell(column, 0).Brick ? char('0' + Cell(column, 0).Brick) : '.';
        return row;
    }

    bool CanUndo() const
    {
        // Also fails the test if the menu item and the tool button disagree.
        EXPECT_EQ(form->menUndo->isEnabled(), form->btnUndo->isEnabled());
        return form->menUndo->isEnabled();
    }

    bool CanRedo() const
    {
        EXPECT_EQ(form->menRedo->isEnabled(), form->btnRedo->isEnabled());
        return form->menRedo->isEnabled();
    }
};

TEST_F(UndoTest, ClickStrokeAndEraseAreOneStepEach)
{
    OpenLevel1();
    ClickCell(1, 0);
    Drag({{2, 0}, {3, 0}, {4, 0}, {5, 0}});
    Click(form->btnErase);
    ClickCell(0, 0);
    ASSERT_EQ(".22222", Row0());
    // Traced: "1....." becomes "12...." by the click, "122222" by the four-cell drag and ".22222"
    // by the erase; three steps.
    EXPECT_EQ(3, form->UndoStack->count());

    Key(Qt::Key_Z);
    EXPECT_EQ("122222", Row0());
    Key(Qt::Key_Z);
    EXPECT_EQ("12....", Row0());
    Key(Qt::Key_Z);
    EXPECT_EQ("1.....", Row0());
    EXPECT_FALSE(CanUndo());
    Key(Qt::Key_Z); // nothing left: no change
    EXPECT_EQ("1.....", Row0());

    Key(Qt::Key_Y);
    EXPECT_EQ("12....", Row0());
    // Ctrl+Shift+Z redoes as Ctrl+Y does.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ("122222", Row0());
    Click(form->btnRedo);
    EXPECT_EQ(".22222", Row0());
    EXPECT_FALSE(CanRedo());
    EXPECT_TRUE(errors.isEmpty()) << ::testing::PrintToString(errors);
}

TEST_F(UndoTest, ButtonsAndMenuItemsGreyWhenThereIsNothingToDo)
{
    OpenLevel1();
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    ClickCell(3, 3);
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());
    Click(form->btnUndo);
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(CanRedo());
    EXPECT_EQ(0, Cell(3, 3).Brick);
}

TEST_F(UndoTest, UndoingBackToTheSavedStateClearsTheChangedFlag)
{
    OpenLevel1();
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ("Tarvolin Level Editor - Tarvolin - level1.txt[*]", form->windowTitle());

    ClickCell(1, 0);
    EXPECT_TRUE(form->Level.Modified);
    EXPECT_TRUE(form->isWindowModified());
    Key(Qt::Key_S);
    EXPECT_FALSE(form->isWindowModified());
    ClickCell(2, 0);
    EXPECT_TRUE(form->isWindowModified());

    // The save came after the first click, so one undo of the second click lands on the saved
    // grid.
    Key(Qt::Key_Z); // back at the saved state
    EXPECT_FALSE(form->Level.Modified);
    EXPECT_FALSE(form->isWindowModified());
    Key(Qt::Key_Z); // before the save: changed against the file
    EXPECT_TRUE(form->Level.Modified);
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(UndoTest, SwitchingLevelsClearsTheStackAfterTheQuestion)
{
    OpenLevel1();
    ClickCell(1, 0);
    // Answers are used in order: Cancel keeps level1 and its steps, then Discard lets level2 load.
    answers = {QMessageBox::Cancel, QMessageBox::Discard};
    SelectLevel("level2.txt");
    EXPECT_TRUE(CanUndo()); // cancelled: the steps stay
    SelectLevel("level2.txt");
    EXPECT_EQ(2, questions.size());
    // Brick 2 in the corner shows level2 is loaded.
    EXPECT_EQ(2, Cell(0, 0).Brick);
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(CanRedo());
    EXPECT_FALSE(form->isWindowModified());
}

TEST_F(UndoTest, NewLevelIsAStep)
{
    OpenLevel1();
    ClickCell(1, 0);
    answers = {QMessageBox::Discard};
    Click(form->btnNewLevel);
    EXPECT_EQ("......", Row0());
    EXPECT_TRUE(form->Level.FileName.isEmpty());
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ("", SelectedCaption());

    // Undoing the new level brings back the grid, the file name, the list selection and the
    // changed flag of the unsaved click.
    Key(Qt::Key_Z);
    EXPECT_EQ("12....", Row0());
    EXPECT_EQ("data/levels/level1.txt", form->Level.FileName);
    EXPECT_EQ("Level: data/levels/level1.txt", form->labLevel->text());
    EXPECT_EQ("level1.txt", SelectedCaption());
    EXPECT_TRUE(form->isWindowModified());

    Key(Qt::Key_Y);
    EXPECT_EQ("......", Row0());
    EXPECT_EQ("Level: New one", form->labLevel->text());
    // Undo and redo of the new level asked nothing more.
    EXPECT_EQ(1, questions.size()) << ::testing::PrintToString(questions);
}

} // namespace
