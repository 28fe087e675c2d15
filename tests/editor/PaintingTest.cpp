/*
 * Tests painting on the level grid through the window fixture. The tests cover choosing bricks and
 * power-ups in the palettes, the Draw and Erase modes, clicks, drags and keys on cells, undo steps
 * and how the grid renders. Results are read from the level's cells through Cell and BrickCells,
 * not from widgets. Two parameterized suites each apply one click per table row and check the one
 * cell it touched.
 */
#include "EditorFixtures.h"
#include "MainFormTest.h"
#include "TDrawGrid.h"
#include "TPalettePanel.h"
#include "TToolBar.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <set>
#include <utility>

namespace {

using Cells = std::set<std::pair<int, int>>;

class PaintingTest : public MainFormTest {
protected:
    // The cells that hold a brick.
    Cells BrickCells() const
    {
        // Only columns 0 to 19 and rows 0 to 9 are scanned. A cell counts when its Brick is
        // non-zero, whatever its power-up.
        Cells cells;
        for (int column = 0; column < 20; ++column)
            for (int row = 0; row < 10; ++row)
                if (Cell(column, row).Brick != 0)
                    cells.insert({column, row});
        return cells;
    }
};

TEST_F(PaintingTest, PalettesHoldOneHintedButtonPerEntry)
{
    Open();
    // A non-null button at index 9 and a null one at index 10 pin the brick palette at ten
    // entries. Indexes 5 and 6 pin the power-up palette at six.
    ASSERT_NE(nullptr, BrickButton(9));
    EXPECT_EQ(nullptr, BrickButton(10));
    ASSERT_NE(nullptr, PowerUpButton(5));
    EXPECT_EQ(nullptr, PowerUpButton(6));
    EXPECT_EQ("Brick 1, 1 Hit", BrickButton(0)->toolTip());
    EXPECT_EQ("Brick Fixed", BrickButton(9)->toolTip());
    EXPECT_EQ("PowerUp - Wall", PowerUpButton(5)->toolTip());
    EXPECT_EQ(26, PowerUpButton(0)->width());
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(BrickButton(i)->isChecked());
}

// Clicking the chosen entry keeps it chosen, so a drag never paints
// nothing by surprise; "None" unchooses.
TEST_F(PaintingTest, PaletteButtonsChooseAndNoneUnchooses)
{
    Open();
    // At start "None" is the checked brick entry.
    EXPECT_TRUE(form->Palettes->btnNoBrick->isChecked());
    Click(BrickButton(0));
    // The selected value is the button index plus one, so button 9 gives brick 10.
    EXPECT_EQ(1, form->SelectedBrick);
    EXPECT_TRUE(BrickButton(0)->isChecked());
    EXPECT_FALSE(form->Palettes->btnNoBrick->isChecked());

    Click(BrickButton(9));
    EXPECT_EQ(10, form->SelectedBrick);
    EXPECT_FALSE(BrickButton(0)->isChecked());
    EXPECT_TRUE(BrickButton(9)->isChecked());

    // Choosing a power-up leaves the chosen brick alone.
    Click(PowerUpButton(1));
    EXPECT_EQ(2, form->SelectedPowerUp);
    EXPECT_EQ(10, form->SelectedBrick);

    Click(BrickButton(9));
    EXPECT_EQ(10, form->SelectedBrick);
    EXPECT_TRUE(BrickButton(9)->isChecked());

    // Clicking "None" twice keeps it checked. It clears only the brick, so power-up 2 stays
    // chosen.
    Click(form->Palettes->btnNoBrick);
    Click(form->Palettes->btnNoBrick);
    EXPECT_EQ(0, form->SelectedBrick);
    EXPECT_FALSE(BrickButton(9)->isChecked());
    EXPECT_TRUE(form->Palettes->btnNoBrick->isChecked());
    EXPECT_EQ(2, form->SelectedPowerUp);
    EXPECT_TRUE(PowerUpButton(1)->isChecked());
}

TEST_F(PaintingTest, DrawAndEraseAreExclusive)
{
    Open();
    EXPECT_TRUE(form->btnDraw->isChecked());
    // A second click on the checked mode does not uncheck it.
    Click(form->btnErase);
    Click(form->btnErase);
    EXPECT_TRUE(form->btnErase->isChecked());
    EXPECT_FALSE(form->btnDraw->isChecked());
    Click(form->btnDraw);
    EXPECT_TRUE(form->btnDraw->isChecked());
    EXPECT_FALSE(form->btnErase->isChecked());
}

struct PaintCase {
    const char* title;
    int brickButton;   // -1: none chosen
    int powerUpButton; // -1: none chosen
    bool erase;
    int column; // 0 is empty, 1 holds brick 5 with power-up 1
    TLevelCell expected;
    bool modified;
    friend void PrintTo(const PaintCase& c, std::ostream* out) { *out << c.title; }
};

class PaintCellTest : public PaintingTest, public ::testing::WithParamInterface<PaintCase> {};

// Column 1 holds brick 5 with power-up 1 and column 0 is empty, as the PaintCase field states.
// Every case clicks row 0 once.
TEST_P(PaintCellTest, ClickedCellChanges)
{
    const PaintCase& c = GetParam();
    WriteLevel("level1.txt", CanonicalLevel({"..5S"}));
    Open();
    SelectLevel("level1.txt");
    if (c.brickButton >= 0)
        Click(BrickButton(c.brickButton));
    if (c.powerUpButton >= 0)
        Click(PowerUpButton(c.powerUpButton));
    if (c.erase)
        Click(form->btnErase);
    ClickCell(c.column, 0);

    EXPECT_EQ(c.expected.Brick, Cell(c.column, 0).Brick);
    EXPECT_EQ(c.expected.PowerUp, Cell(c.column, 0).PowerUp);
    EXPECT_EQ(c.modified, form->Level.Modified);
}

// Worked rows: brick button 1 gives brick 2, so an empty cell becomes {2, 0}. Power-up button 2
// alone on column 1 gives {5, 3}. Erase clears the brick and the power-up even when both are
// chosen. Rows that change nothing expect Modified to stay false.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaintCellTest,
    ::testing::Values(PaintCase{"brick on an empty cell", 1, -1, false, 0, {2, 0}, true},
                      PaintCase{"brick keeps the power-up", 3, -1, false, 1, {4, 1}, true},
                      PaintCase{"brick and power-up", 9, 5, false, 0, {10, 6}, true},
                      PaintCase{
                          "power-up alone skips an empty cell", -1, 2, false, 0, {0, 0}, false},
                      PaintCase{"power-up alone on a brick", -1, 2, false, 1, {5, 3}, true},
                      PaintCase{"nothing chosen", -1, -1, false, 1, {5, 1}, false},
                      PaintCase{"erase a brick", 1, 1, true, 1, {0, 0}, true},
                      PaintCase{"erase an empty cell", -1, -1, true, 0, {0, 0}, false}));

TEST_F(PaintingTest, DraggingPaintsEveryCellPassed)
{
    Open();
    Click(BrickButton(0));
    // Raw events, so the hover that follows the release can be checked too.
    Mouse(QEvent::MouseButtonPress, 1, 1, Qt::LeftButton);
    Mouse(QEvent::MouseMove, 2, 1, Qt::LeftButton);
    Mouse(QEvent::MouseMove, 3, 1, Qt::LeftButton);
    Mouse(QEvent::MouseMove, 3, 2, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, 3, 2, Qt::NoButton);
    // After the release, a move with no button held must paint nothing, and the cursor stays on
    // the last cell the drag painted, (3, 2).
    Mouse(QEvent::MouseMove, 6, 6, Qt::NoButton);

    EXPECT_EQ((Cells{{1, 1}, {2, 1}, {3, 1}, {3, 2}}), BrickCells());
    EXPECT_EQ(3, form->dgrdField->Col());
    EXPECT_EQ(2, form->dgrdField->Row());
}

// The arrow keys only move the cursor, also after a problem was clicked;
// Space and Return paint the cursor's cell, Delete erases it.
TEST_F(PaintingTest, KeysMoveTheCursorAndPaintOnlyWhenAsked)
{
    WriteLevel("level1.txt", CanonicalLevel({"5.5.", "", "", "", "", "", "", "", "", "5."}));
    Open();
    SelectLevel("level1.txt");
    Click(BrickButton(0));
    form->dgrdField->FocusCell(0, 0);
    // Navigation keys alone leave the bricks, the Modified flag and the undo stack untouched, even
    // though a brick is chosen.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_Up,
                        Qt::Key_Up, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_PageUp})
        QTest::keyClick(form->dgrdField, key);
    EXPECT_EQ((Cells{{0, 0}, {1, 0}, {0, 9}}), BrickCells());
    EXPECT_EQ(5, Cell(1, 0).Brick);
    EXPECT_FALSE(form->Level.Modified);
    EXPECT_EQ(0, form->UndoStack->count());

    // Each of Space, Return and Delete adds one undo step, three in all. The expected cells show
    // that brick 1 was painted on (1,0), replacing brick 5, and on (1,1), and that (0,9) was
    // erased.
    QTest::keyClick(form->dgrdField, Qt::Key_Right);
    QTest::keyClick(form->dgrdField, Qt::Key_Space);
    QTest::keyClick(form->dgrdField, Qt::Key_Down);
    QTest::keyClick(form->dgrdField, Qt::Key_Return);
    QTest::keyClick(form->dgrdField, Qt::Key_PageDown);
    QTest::keyClick(form->dgrdField, Qt::Key_Left);
    QTest::keyClick(form->dgrdField, Qt::Key_Delete);
    EXPECT_EQ((Cells{{0, 0}, {1, 0}, {1, 1}}), BrickCells());
    EXPECT_EQ(1, Cell(1, 0).Brick);
    EXPECT_EQ(3, form->UndoStack->count());
}

struct MouseButtonCase {
    const char* title;
    Qt::MouseButton button;
    TLevelCell expected; // of the cell (1, 0), which holds brick 5 with power-up 1
    int brick;           // chosen afterwards
    int powerUp;
};

class MouseButtonTest : public PaintingTest,
                        public ::testing::WithParamInterface<MouseButtonCase> {};

TEST_P(MouseButtonTest, PaintsErasesOrPicks)
{
    const MouseButtonCase& c = GetParam();
    WriteLevel("level1.txt", CanonicalLevel({"..5S"}));
    Open();
    SelectLevel("level1.txt");
    Click(BrickButton(2));
    ClickCell(1, 0, c.button);
    EXPECT_EQ(c.expected.Brick, Cell(1, 0).Brick);
    EXPECT_EQ(c.expected.PowerUp, Cell(1, 0).PowerUp);
    EXPECT_EQ(c.brick, form->SelectedBrick);
    EXPECT_EQ(c.powerUp, form->SelectedPowerUp);
}

// Left paints the chosen brick 3 (button 2) and keeps power-up 1, and right erases both. Middle
// changes nothing and picks the cell's brick 5 and power-up 1 into the palettes. The case title
// becomes the test name.
INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtonTest,
                         ::testing::Values(MouseButtonCase{"Left", Qt::LeftButton, {3, 1}, 3, 0},
                                           MouseButtonCase{"Right", Qt::RightButton, {0, 0}, 3, 0},
                                           MouseButtonCase{
                                               "Middle", Qt::MiddleButton, {5, 1}, 5, 1}),
                         [](const auto& info) { return std::string(info.param.title); });

// The pointer reports only some of the cells it crosses when moved fast:
// the cells between are painted all the same.
TEST_F(PaintingTest, FastDragLeavesNoGaps)
{
    Open();
    Click(BrickButton(0));
    // Only the corner cells are reported, yet all of row 0 up to column 6 and column 6 down to row
    // 3 must end up painted.
    Drag({{0, 0}, {6, 0}, {6, 3}});
    // A diagonal jump fills one cell per step: (10,0), (11,1), (12,2), (13,3).
    Drag({{10, 0}, {13, 3}}, Qt::LeftButton);
    Cells expected;
    for (int column = 0; column <= 6; ++column)
        expected.insert({column, 0});
    for (int row = 1; row <= 3; ++row)
        expected.insert({6, row});
    for (int step = 0; step <= 3; ++step)
        expected.insert({10 + step, step});
    EXPECT_EQ(expected, BrickCells());
    // Each stroke is one undo step, however many cells it painted.
    EXPECT_EQ(2, form->UndoStack->count());

    // A right-button drag erases along row 0 only, so (6,1) from the first stroke keeps its brick.
    Drag({{0, 0}, {6, 0}}, Qt::RightButton);
    EXPECT_EQ(0, Cell(3, 0).Brick);
    EXPECT_EQ(1, Cell(6, 1).Brick);
}

TEST_F(PaintingTest, GridDrawsBricksStretchedAndPowerUpsAtTheirOffset)
{
    WriteLevel("level1.txt", CanonicalLevel({"", "..2E.S"}));
    Open();
    SelectLevel("level1.txt");
    const QImage shot = form->dgrdField->grab().toImage();

    const QRect brick = form->dgrdField->CellRect(1, 1);
    // Pixels up to 6 from the cell's left or top edge still show the brick, which is stretched
    // over the whole cell. From (7,7) to the bottom-right corner the power-up covers it.
    EXPECT_EQ(BrickColor(2), shot.pixelColor(brick.topLeft()));
    EXPECT_EQ(BrickColor(2), shot.pixelColor(brick.left() + 6, brick.bottom()));
    EXPECT_EQ(BrickColor(2), shot.pixelColor(brick.right(), brick.top() + 6));
    EXPECT_EQ(PowerUpColor(2), shot.pixelColor(brick.left() + 7, brick.top() + 7));
    EXPECT_EQ(PowerUpColor(2), shot.pixelColor(brick.bottomRight()));

    // A power-up without a brick shows alone; an empty cell shows the grid.
    const QRect powerUpOnly = form->dgrdField->CellRect(2, 1);
    EXPECT_EQ(PowerUpColor(1), shot.pixelColor(powerUpOnly.left() + 7, powerUpOnly.top() + 7));
    EXPECT_EQ(form->dgrdField->palette().color(QPalette::Base),
              shot.pixelColor(powerUpOnly.topLeft()));
    const QRect empty = form->dgrdField->CellRect(5, 5);
    EXPECT_EQ(form->dgrdField->palette().color(QPalette::Base), shot.pixelColor(empty.center()));
}

} // namespace
