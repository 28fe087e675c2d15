/*
 * Checks the level grid's drawing tools through the real window: the shape tools, fill, mirror
 * mode, copy, cut and paste with flips, whole-level shifts, and the keys and tooltips that pick
 * tools. DrawingToolsTest builds on MainFormTest; Start writes a level file, opens and activates
 * the window, loads that level and picks a brick, and only after that do the tests drive the grid
 * with drags, clicks, keys and menu actions. Picture reads the grid back as short text rows, so
 * each expectation is a small drawing. The undo stack's count and Level.Modified show how many
 * steps an edit took and whether undo brought the level back. Two parameterised suites run the
 * same checks over a table of shapes and a table of flips.
 */
#include "EditorFixtures.h"
#include "MainFormTest.h"
#include "TDrawGrid.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Tests that need a fresh window on a known level, with helpers to pick tools, press keys on the
// grid and undo.
class DrawingToolsTest : public MainFormTest {
protected:
    // Opens the window on level1.txt holding these rows of bricks (one
    // code per cell, no power-ups), brick 1 chosen.
    void Start(const std::vector<std::string>& bricks = {})
    {
        // Each code becomes a two-character cell, the brick code then '.' for no power-up, so
        // {"12"} gives the row "1.2."; CanonicalLevel then pads the rows and adds the missing
        // ones.
        std::vector<std::string> rows;
        for (const std::string& row : bricks) {
            rows.emplace_back();
            for (char code : row)
                rows.back() += std::string{code, '.'};
        }
        WriteLevel("level1.txt", CanonicalLevel(rows));
        Open();
        Activate();
        SelectLevel("level1.txt");
        Click(BrickButton(0));
    }

    // The first rows of the level, one text per row, with the bricks' codes
    // (power-ups left out) and only the first columns.
    Rows Picture(int rows = 4, int columns = 8) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < rows; ++row) {
            std::string text;
            for (int column = 0; column < columns; ++column) {
                const int brick = Cell(column, row).Brick;
                // Brick 10 shows as '#' so that every cell stays one character wide; kinds 1 to 9
                // show as their digit, for example 3 as '3', and an empty cell shows as '.'.
                text += brick == 0 ? '.' : brick == 10 ? '#' : char('0' + brick);
            }
            texts.push_back(text);
        }
        return texts;
    }

    void Tool(TGridPanel::TTool tool) const { Click(ToolButton(tool)); }

    // The array is indexed by the tool's enum value, so its order must follow TGridPanel::TTool's
    // order: DrawTool first, EraseTool last.
    QToolButton* ToolButton(TGridPanel::TTool tool) const
    {
        QToolButton* const buttons[] = {form->Grid->btnDraw,      form->Grid->btnLine,
                                        form->Grid->btnRectangle, form->Grid->btnFilledRectangle,
                                        form->Grid->btnFill,      form->Grid->btnSelect,
                                        form->Grid->btnErase};
        return buttons[tool];
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // The key goes to the grid widget itself, where cursor moves, Return, Escape and the
        // Shift-arrow shifts are handled.
        QTest::keyClick(form->dgrdField, Qt::Key(key), modifiers);
    }

    // Undo goes through the menu action, the same way a user would trigger it.
    void Undo() const { form->menUndo->trigger(); }
};

// One shape-drawing case: drag lists the (column, row) cells the pointer visits in order, from
// press to release. mirror turns mirror mode on before the tool is chosen. columns widens the
// compared picture to 20 for the mirror cases, so that both halves are checked.
struct ShapeCase {
    const char* title;
    TGridPanel::TTool tool;
    std::vector<std::pair<int, int>> drag;
    Rows expected;
    Rows start = {}; // the level's bricks, as for Start
    bool mirror = false;
    int columns = 8; // of the picture compared
    friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.title; }
};

class ShapeTest : public DrawingToolsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Each tool's shape is one step, drawn anew as the pointer moves: the cells
// the drag passed on its way are not left painted.
TEST_P(ShapeTest, IsOneStepThatUndoes)
{
    const ShapeCase& c = GetParam();
    Start(c.start);
    if (c.mirror)
        form->Grid->menMirror->trigger();
    Tool(c.tool);
    // Taken after the tool is chosen and before the drag, so the undo below must give back exactly
    // this picture.
    const Rows before = Picture(4, c.columns);
    Drag(c.drag);
    EXPECT_EQ(c.expected, Picture(4, c.columns));
    // However many moves the drag made, the shape must end up as a single undo step.
    EXPECT_EQ(1, form->UndoStack->count());
    EXPECT_TRUE(form->Level.Modified);
    Undo();
    EXPECT_EQ(before, Picture(4, c.columns));
    // Undoing back to the opened file also clears Level.Modified.
    EXPECT_FALSE(form->Level.Modified);
}

// The Line case passes (7,3) but ends at (6,2); the expected rows are the straight line from (0,0)
// to (6,2) alone, with (7,3) left empty. FilledRectangle drags from (4,2) back to (2,1), so the
// corners may come in either order: columns 2 to 4, rows 1 to 2. In the 20-column level, column c
// mirrors to 19 - c. So the mirrored rectangle's columns 1 and 2 match 17 and 18, and erasing
// columns 0 and 1 also clears 18 and 19.
INSTANTIATE_TEST_SUITE_P(
    Tools, ShapeTest,
    ::testing::Values(ShapeCase{"Line",
                                TGridPanel::LineTool,
                                {{0, 0}, {7, 3}, {6, 2}},
                                {"11......", "..111...", ".....11.", "........"}},
                      ShapeCase{"Rectangle",
                                TGridPanel::RectangleTool,
                                {{1, 0}, {7, 3}, {4, 3}},
                                {".1111...", ".1..1...", ".1..1...", ".1111..."}},
                      ShapeCase{"FilledRectangle",
                                TGridPanel::FilledRectangleTool,
                                {{4, 2}, {2, 1}},
                                {"........", "..111...", "..111...", "........"}},
                      ShapeCase{"Pencil",
                                TGridPanel::DrawTool,
                                {{0, 3}, {3, 3}, {3, 0}},
                                {"...1....", "...1....", "...1....", "1111...."}},
                      ShapeCase{"Eraser",
                                TGridPanel::EraseTool,
                                {{1, 0}, {2, 0}, {2, 1}},
                                {"1..1....", "22.2....", "........", "........"},
                                {"1111", "2222"}},
                      ShapeCase{"MirroredRectangle",
                                TGridPanel::FilledRectangleTool,
                                {{1, 1}, {2, 2}},
                                {std::string(20, '.'), ".11..............11.",
                                 ".11..............11.", std::string(20, '.')},
                                {},
                                true,
                                20},
                      ShapeCase{"MirroredEraser",
                                TGridPanel::EraseTool,
                                {{0, 0}, {1, 0}},
                                {"..3333333333333333..", std::string(20, '.'), std::string(20, '.'),
                                 std::string(20, '.')},
                                {"33333333333333333333"},
                                true,
                                20}),
    [](const auto& info) { return std::string(info.param.title); });

// Fill takes the clicked cell's kind and replaces every cell of that kind joined to it by sides;
// cells that touch only at corners stay apart.
TEST_F(DrawingToolsTest, FillPaintsTheConnectedAreaOfOneKind)
{
    Start({"22.2", "2..2", "2222", ".2.."});
    Tool(TGridPanel::FillTool);
    // The 2 at (1,3) touches (1,2) by a side, so it turns to 1 along with the ring.
    ClickCell(0, 0); // the ring of 2s and what joins it by sides
    EXPECT_EQ((Rows{"11.1....", "1..1....", "1111....", ".1......"}), Picture());
    ClickCell(1, 1, Qt::RightButton); // the empty inside stays empty
    // The empty (2,0) joins (2,1) below it, which joins (1,1), so all three empty cells become 1.
    ClickCell(2, 0);
    EXPECT_EQ((Rows{"1111....", "1111....", "1111....", ".1......"}), Picture());
    // Two undos are enough to get back to the start, so the right click on the empty inside added
    // no step.
    Undo();
    Undo();
    EXPECT_EQ((Rows{"22.2....", "2..2....", "2222....", ".2......"}), Picture());
}

// Mirror mode paints (and erases) the cell on the other side of the middle
// too, with every tool.
TEST_F(DrawingToolsTest, MirrorModePaintsBothSides)
{
    Start();
    form->Grid->menMirror->trigger();
    Tool(TGridPanel::LineTool);
    // The line from column 0 to 3 is mirrored to columns 16 to 19.
    Drag({{0, 0}, {3, 0}});
    // A click with the line tool paints one cell; the mirror of column 9 is 19 - 9 = 10, right
    // next to it.
    ClickCell(9, 1);
    // The right button erases, and the erasing is mirrored too: columns 1 and 2, and 17 and 18.
    Drag({{1, 0}, {2, 0}}, Qt::RightButton);
    for (int column : {0, 3, 16, 19})
        EXPECT_EQ(1, Cell(column, 0).Brick) << column;
    for (int column : {1, 2, 17, 18})
        EXPECT_EQ(0, Cell(column, 0).Brick) << column;
    EXPECT_EQ(1, Cell(9, 1).Brick);
    EXPECT_EQ(1, Cell(10, 1).Brick);

    // A second trigger turns mirror mode off, so the click at column 5 leaves its mirror column 14
    // empty.
    form->Grid->menMirror->trigger();
    ClickCell(5, 5);
    EXPECT_EQ(0, Cell(14, 5).Brick);
}

// Copy a half, flip the block being pasted, place it on the other half: a
// symmetric level, as most levels are.
TEST_F(DrawingToolsTest, CopyFlipAndPasteWithAPreviewThatFollows)
{
    Start();
    // No tool has been chosen yet, and this drag paints every cell it passes: (0,0), (1,0), (2,0)
    // and (2,1).
    Drag({{0, 0}, {2, 0}, {2, 1}});
    Tool(TGridPanel::SelectTool);
    // Corners (0,0) and (3,1) take in both ends, giving the 4-by-2 rectangle checked below.
    Drag({{0, 0}, {3, 1}});
    EXPECT_EQ(QRect(0, 0, 4, 2), form->Grid->Selection());
    form->Grid->menCopy->trigger();
    form->Grid->menPaste->trigger();
    EXPECT_TRUE(form->Grid->Pasting());
    // The block's rows "111." and "..1." become ".111" and ".1..".
    form->Grid->menFlipLeftRight->trigger(); // flips the floating block

    // The preview is drawn where the pointer is, without changing the level.
    Mouse(QEvent::MouseMove, 16, 4, Qt::NoButton);
    const QImage shot = form->dgrdField->grab().toImage();
    // The pointer cell is the block's top-left corner, so the flipped block's brick in its column
    // 3 lands at 16 + 3 = 19.
    const QRect preview = form->dgrdField->CellRect(19, 4);
    EXPECT_NE(form->dgrdField->palette().color(QPalette::Base), shot.pixelColor(preview.topLeft()));
    EXPECT_EQ(0, Cell(19, 4).Brick);
    // The only step is still the pencil drag; the preview adds none.
    EXPECT_EQ(1, form->UndoStack->count());

    // The flipped block's top row ".111" fills 17 to 19 and leaves 16 empty; its second row ".1.."
    // fills (17,1).
    ClickCell(16, 0);
    EXPECT_FALSE(form->Grid->Pasting());
    EXPECT_EQ(2, form->UndoStack->count());
    for (int column : {17, 18, 19})
        EXPECT_EQ(1, Cell(column, 0).Brick) << column;
    EXPECT_EQ(1, Cell(17, 1).Brick);
    EXPECT_EQ(0, Cell(16, 0).Brick);

    // Return places it at the cursor; Escape drops it.
    form->Grid->menPaste->trigger();
    form->dgrdField->FocusCell(0, 5);
    // Return places the block with its top-left corner at the focused cell (0,5).
    Key(Qt::Key_Return);
    EXPECT_EQ(1, Cell(1, 5).Brick);
    form->Grid->menPaste->trigger();
    Key(Qt::Key_Escape);
    EXPECT_FALSE(form->Grid->Pasting());
    // Three steps: the pencil drag and the two placements. Escape added none.
    EXPECT_EQ(3, form->UndoStack->count());
    Undo();
    Undo();
    EXPECT_EQ(0, Cell(17, 0).Brick);
    EXPECT_EQ(0, Cell(1, 5).Brick);
}

TEST_F(DrawingToolsTest, CutEmptiesTheSelectionAsOneStep)
{
    Start();
    Drag({{0, 0}, {3, 0}});
    Tool(TGridPanel::SelectTool);
    Drag({{1, 0}, {2, 1}});
    // The cut takes columns 1 and 2 of both rows and empties them as one step.
    form->Grid->menCut->trigger();
    EXPECT_EQ((Rows{"1..1....", "........", "........", "........"}), Picture());
    form->Grid->menPaste->trigger();
    // The cut block is two cells wide and two rows tall, and only its top row holds bricks, so
    // only (4,2) and (5,2) are painted.
    ClickCell(4, 2);
    EXPECT_EQ((Rows{"1..1....", "........", "....11..", "........"}), Picture());
    Undo();
    Undo();
    // Two undos remove the paste and the cut, leaving the line drawn at the start.
    EXPECT_EQ((Rows{"1111....", "........", "........", "........"}), Picture());
}

struct FlipCase {
    const char* title;
    bool leftRight;
    bool withSelection;
    Rows expected;
};

class FlipTest : public DrawingToolsTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipTest, FlipsTheSelectionOrTheLevel)
{
    // Level cells: (0,0) is 1, (1,0) is 2 and (0,1) is 3.
    Start({"12", "3"});
    if (GetParam().withSelection) {
        Tool(TGridPanel::SelectTool);
        // A 4-by-2 selection that holds all three bricks.
        Drag({{0, 0}, {3, 1}});
    }
    (GetParam().leftRight ? form->Grid->menFlipLeftRight : form->Grid->menFlipUpDown)->trigger();
    // A selection's flip stays inside its four columns; a level flip spans all 20 columns and 10
    // rows.
    EXPECT_EQ(GetParam().expected, Picture(10, GetParam().withSelection ? 4 : 20));
    EXPECT_EQ(1, form->UndoStack->count());
    Undo();
    EXPECT_EQ(1, Cell(0, 0).Brick);
    EXPECT_EQ(3, Cell(0, 1).Brick);
}

const std::string Empty4(4, '.');
const std::string Empty20(20, '.');

// Inside the 4-wide selection, "12.." becomes "..21". A left-right level flip moves column 0 to
// column 19, and an up-down level flip moves row 0 to row 9.
INSTANTIATE_TEST_SUITE_P(
    Flips, FlipTest,
    ::testing::Values(
        FlipCase{"SelectionLeftRight",
                 true,
                 true,
                 {"..21", "...3", Empty4, Empty4, Empty4, Empty4, Empty4, Empty4, Empty4, Empty4}},
        FlipCase{"SelectionUpDown",
                 false,
                 true,
                 {"3...", "12..", Empty4, Empty4, Empty4, Empty4, Empty4, Empty4, Empty4, Empty4}},
        FlipCase{"LevelLeftRight",
                 true,
                 false,
                 {"..................21", "...................3", Empty20, Empty20, Empty20,
                  Empty20, Empty20, Empty20, Empty20, Empty20}},
        FlipCase{"LevelUpDown",
                 false,
                 false,
                 {Empty20, Empty20, Empty20, Empty20, Empty20, Empty20, Empty20, Empty20,
                  "3...................", "12.................."}}),
    [](const auto& info) { return std::string(info.param.title); });

// The whole level moves a cell; what leaves at one edge comes in at the
// other, so nothing is lost.
TEST_F(DrawingToolsTest, ShiftMovesTheWholeLevelRound)
{
    Start({"1.2"});
    // Everything moves one column to the right: "1.2" becomes ".1.2".
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Rows{".1.2"}, Picture(1, 4));
    Undo();
    EXPECT_EQ(Rows{"1.2."}, Picture(1, 4));
    EXPECT_FALSE(form->Level.Modified);
    form->menRedo->trigger();
    EXPECT_EQ(Rows{".1.2"}, Picture(1, 4));
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    // Two moves to the left take the 1 from column 1 past column 0 round to column 19, and the 2
    // from column 3 to column 1.
    EXPECT_EQ(1, Cell(19, 0).Brick);
    EXPECT_EQ(2, Cell(1, 0).Brick);
    Key(Qt::Key_Up, Qt::ShiftModifier);
    // Moving up takes row 0 round to row 9.
    EXPECT_EQ(1, Cell(19, 9).Brick);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // After moving down and right, the cells are back where they started, and the file on disk
    // holds that same level text.
    EXPECT_EQ(CanonicalLevel({"1...2."}), TempDir::Read(work.File("data/levels/level1.txt")));
    EXPECT_FALSE(form->Level.Modified);
    // Six steps: the right shift, which was undone and redone, then two left shifts, one up, one
    // down and one right.
    EXPECT_EQ(6, form->UndoStack->count());
}

// Every tool is chosen by its key too, and its tooltip names the key.
TEST_F(DrawingToolsTest, ToolKeysChooseTheTools)
{
    Start();
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TGridPanel::TTool tool;
    };
    const KeyCase keys[] = {
        {Qt::Key_L, Qt::NoModifier, TGridPanel::LineTool},
        {Qt::Key_R, Qt::NoModifier, TGridPanel::RectangleTool},
        {Qt::Key_R, Qt::ShiftModifier, TGridPanel::FilledRectangleTool},
        {Qt::Key_F, Qt::NoModifier, TGridPanel::FillTool},
        {Qt::Key_S, Qt::NoModifier, TGridPanel::SelectTool},
        {Qt::Key_E, Qt::NoModifier, TGridPanel::EraseTool},
        {Qt::Key_P, Qt::NoModifier, TGridPanel::DrawTool},
    };
    for (const KeyCase& k : keys) {
        // These keys go to the window, unlike Key, which sends them to the grid.
        QTest::keyClick(form.get(), k.key, k.modifiers);
        EXPECT_EQ(k.tool, form->Grid->Tool()) << QKeySequence(k.key).toString().toStdString();
        EXPECT_TRUE(ToolButton(k.tool)->isChecked());
        const QString tip = ToolButton(k.tool)->toolTip();
        // The tooltip ends with the key written the platform's way plus ")", and the modifier is
        // part of it, as in Shift+R for the filled rectangle.
        EXPECT_TRUE(tip.endsWith(
            QKeySequence(k.modifiers | k.key).toString(QKeySequence::NativeText) + ")"))
            << tip.toStdString();
    }
    // M toggles mirror mode and shows it as the checked mirror button.
    QTest::keyClick(form.get(), Qt::Key_M);
    EXPECT_TRUE(form->Grid->btnMirror->isChecked());
}

// Every button of the main toolbar names in its tooltip the key that does
// the same, and that key is one the window answers to.
TEST_F(DrawingToolsTest, EveryToolbarTooltipNamesItsKey)
{
    Start();
    TGridPanel& grid = *form->Grid;
    const std::pair<QToolButton*, QKeySequence> buttons[] = {
        {form->btnNewLevel, QKeySequence::New},
        {form->btnSaveLevel, QKeySequence::Save},
        {form->btnExec, Qt::Key_F9},
        {grid.btnDraw, Qt::Key_P},
        {grid.btnLine, Qt::Key_L},
        {grid.btnRectangle, Qt::Key_R},
        {grid.btnFilledRectangle, Qt::SHIFT | Qt::Key_R},
        {grid.btnFill, Qt::Key_F},
        {grid.btnSelect, Qt::Key_S},
        {grid.btnErase, Qt::Key_E},
        {grid.btnMirror, Qt::Key_M},
        {form->btnUndo, QKeySequence::Undo},
        {form->btnRedo, Qt::CTRL | Qt::Key_Y},
        {form->btnCheck, Qt::Key_F8},
    };
    // What the window answers to: its own actions and those of its menus.
    QList<QAction*> actions = form->actions();
    // Only menus hung on the menu bar are searched, together with the window's own actions.
    for (QAction* entry : form->menuBar()->actions())
        if (entry->menu())
            actions += entry->menu()->actions();
    QList<QToolButton*> listed;
    for (const auto& [button, key] : buttons) {
        listed << button;
        const QString name = button->objectName();
        EXPECT_TRUE(button->toolTip().endsWith(" (" + key.toString(QKeySequence::NativeText) + ")"))
            << name.toStdString() << ": " << button->toolTip().toStdString();
        // The key counts as answered when the button has it as its own shortcut or any of the
        // gathered actions lists it.
        bool answered = button->shortcut() == key;
        for (const QAction* action : actions)
            answered = answered || action->shortcuts().contains(key);
        EXPECT_TRUE(answered) << name.toStdString();
    }
    // Every tool button on the main toolbar must be in the table above, so a button added without
    // a listed key fails here.
    for (QAction* action : form->tbMain->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(form->tbMain->widgetForAction(action))) {
            EXPECT_TRUE(listed.contains(button)) << button->objectName().toStdString();
        }
    }
}

} // namespace
