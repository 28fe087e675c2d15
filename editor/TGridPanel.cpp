/*
 * Runs the editing grid: it builds the file label, the drawing grid and the actions for tools,
 * mirror, clipboard, flips and shifts, then answers the grid's mouse, key and paint events. A
 * mouse stroke opens an undo step on the document at button down, redraws its shape at each move
 * through StrokeTo and PaintCell, and closes the step at button up under the name StepText gives.
 * Single changes from keys and menus go through Step, which wraps one change the same way. Copy
 * and cut fill clipboard from the selection; paste puts a copy in floating, which
 * dgrdFieldDrawCell shows tinted at pasteAt over the level until a click or key places it. Edits
 * write straight into document.Level, and the grid repaints when the document or the pictures
 * signal a change.
 */
#include "TGridPanel.h"

#include "TCellShapes.h"
#include "TDrawGrid.h"
#include "TLevelDocument.h"
#include "TLevelPictures.h"
#include "TMainFormShared.h"
#include "TPalettePanel.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {

// Every cell of the level, in cells rather than pixels; Select All uses it, and so do the flips
// when nothing is selected.
const QRect WholeLevel(0, 0, LevelColumns, LevelRows);

// The small pictures of the tools the editor's picture files have none for.
QIcon ToolIcon(TGridPanel::TTool tool)
{
    // A transparent 16 x 16 picture, so only the drawn strokes show on the button.
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 2));
    switch (tool) {
    case TGridPanel::LineTool: painter.drawLine(2, 13, 13, 2); break;
    case TGridPanel::RectangleTool: painter.drawRect(2, 3, 11, 9); break;
    case TGridPanel::FilledRectangleTool:
        painter.setBrush(Qt::darkBlue);
        painter.drawRect(2, 3, 11, 9);
        break;
    case TGridPanel::FillTool:
        painter.setBrush(Qt::darkBlue);
        painter.drawPolygon(QPolygon({QPoint(3, 7), QPoint(8, 2), QPoint(13, 7), QPoint(8, 12)}));
        painter.drawLine(13, 9, 13, 14);
        break;
    case TGridPanel::SelectTool:
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(1, 2, 13, 11);
        break;
    default:
        // The mirror: two halves facing each other.
        painter.drawLine(8, 1, 8, 15);
        painter.setBrush(Qt::darkBlue);
        painter.drawPolygon(QPolygon({QPoint(6, 4), QPoint(6, 12), QPoint(1, 8)}));
        painter.drawPolygon(QPolygon({QPoint(10, 4), QPoint(10, 12), QPoint(15, 8)}));
        break;
    }
    return QIcon(picture);
}

} // namespace

TGridPanel::TGridPanel(TLevelDocument& document, TPalettePanel& palettes,
                       const TLevelPictures& pictures, QObject* parent)
    : QObject(parent)
    , document(document)
    , palettes(palettes)
    , pictures(pictures)
{
    labLevel = new QLabel(QStringLiteral("Level: New one"));
    labLevel->setObjectName(QStringLiteral("labLevel"));
    // The bricks' pictures at twice their size at least, as the game's
    // screen shows them.
    const QSize brick = palettes.ilBricks.Size();
    // The grid's cells take the brick pictures' size; the last argument is the scale that
    // dgrdFieldDrawCell reads back through Scale() when it sizes power-ups.
    dgrdField = new TDrawGrid(LevelColumns, LevelRows, brick.width(), brick.height(), 2);
    dgrdField->setObjectName(QStringLiteral("dgrdField"));
    CreateTools();

    connect(dgrdField, &TDrawGrid::DrawCell, this, &TGridPanel::dgrdFieldDrawCell);
    connect(dgrdField, &TDrawGrid::MouseDown, this, &TGridPanel::dgrdFieldMouseDown);
    connect(dgrdField, &TDrawGrid::MouseMove, this, &TGridPanel::dgrdFieldMouseMove);
    connect(dgrdField, &TDrawGrid::MouseUp, this, &TGridPanel::dgrdFieldMouseUp);
    connect(dgrdField, &TDrawGrid::HoverCell, this, &TGridPanel::dgrdFieldHoverCell);
    connect(dgrdField, &TDrawGrid::CursorMoved, this, &TGridPanel::dgrdFieldCursorMoved);
    connect(dgrdField, &TDrawGrid::KeyDown, this, &TGridPanel::dgrdFieldKeyDown);
    // Only repaints: the grid keeps no copy of the level and draws each cell from document.Level
    // when asked.
    connect(&document, &TLevelDocument::Changed, dgrdField, qOverload<>(&QWidget::update));
    connect(&document, &TLevelDocument::FileNameChanged, this, &TGridPanel::ShowFileName);
    connect(&pictures, &TLevelPictures::Changed, dgrdField, qOverload<>(&QWidget::update));
}

QAction* TGridPanel::CreateAction(const QString& name, const QString& text, const QKeySequence& key)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setShortcut(key);
    // A tool with a key gets it in its tooltip, for example "Pencil (P)"; one without a key shows
    // only its text.
    action->setToolTip(key.isEmpty() ? text
                                     : QStringLiteral("%1 (%2)").arg(
                                           text, key.toString(QKeySequence::NativeText)));
    return action;
}

void TGridPanel::CreateTools()
{
    struct ToolEntry {
        const char* name;
        const char* text;
        QKeySequence key;
        QToolButton** button;
    };
    // The order must match TTool, because each entry's tool kind is taken from its position.
    const ToolEntry tools[] = {
        {"Draw", "Pencil", Qt::Key_P, &btnDraw},
        {"Line", "Line", Qt::Key_L, &btnLine},
        {"Rectangle", "Rectangle", Qt::Key_R, &btnRectangle},
        {"FilledRectangle", "Filled Rectangle", Qt::SHIFT | Qt::Key_R, &btnFilledRectangle},
        {"Fill", "Fill", Qt::Key_F, &btnFill},
        {"Select", "Select", Qt::Key_S, &btnSelect},
        {"Erase", "Eraser", Qt::Key_E, &btnErase},
    };
    toolGroup = new QActionGroup(this);
    toolGroup->setExclusive(true);
    for (const ToolEntry& entry : tools) {
        // The first entry is DrawTool, the second LineTool, and so on, since ToolActions grows by
        // one each pass.
        const auto kind = static_cast<TTool>(ToolActions.size());
        QAction* action = CreateAction(QStringLiteral("men%1Tool").arg(QLatin1String(entry.name)),
                                       QLatin1String(entry.text), entry.key);
        action->setCheckable(true);
        action->setChecked(kind == DrawTool);
        // Pencil and eraser get no drawn icon here.
        if (kind != DrawTool && kind != EraseTool)
            action->setIcon(ToolIcon(kind));
        toolGroup->addAction(action);
        // The group keeps exactly one tool checked; the lambda also records the tool and clears
        // the selection when leaving Select.
        connect(action, &QAction::triggered, this, [this, kind] { ChooseTool(kind); });
        ToolActions.push_back(action);
        *entry.button =
            CreateButton(QStringLiteral("btn%1").arg(QLatin1String(entry.name)), action->toolTip());
        (*entry.button)->setDefaultAction(action);
    }

    menMirror = CreateAction(QStringLiteral("menMirror"),
                             QStringLiteral("Mirror: paint both sides"), Qt::Key_M);
    menMirror->setCheckable(true);
    // DrawTool falls to ToolIcon's default branch, which draws the mirror picture, so the mirror
    // button gets its own icon this way.
    menMirror->setIcon(ToolIcon(DrawTool));
    btnMirror = CreateButton(QStringLiteral("btnMirror"), menMirror->toolTip());
    btnMirror->setDefaultAction(menMirror);

    menCopy = CreateAction(QStringLiteral("menCopy"), QStringLiteral("Copy"), QKeySequence::Copy);
    menCut = CreateAction(QStringLiteral("menCut"), QStringLiteral("Cut"), QKeySequence::Cut);
    menPaste =
        CreateAction(QStringLiteral("menPaste"), QStringLiteral("Paste"), QKeySequence::Paste);
    menSelectAll = CreateAction(QStringLiteral("menSelectAll"), QStringLiteral("Select All"),
                                QKeySequence::SelectAll);
    menFlipLeftRight = CreateAction(QStringLiteral("menFlipLeftRight"),
                                    QStringLiteral("Flip Left-Right"), Qt::Key_H);
    menFlipUpDown =
        CreateAction(QStringLiteral("menFlipUpDown"), QStringLiteral("Flip Up-Down"), Qt::Key_V);
    connect(menCopy, &QAction::triggered, this, &TGridPanel::menCopyClick);
    connect(menCut, &QAction::triggered, this, &TGridPanel::menCutClick);
    connect(menPaste, &QAction::triggered, this, &TGridPanel::menPasteClick);
    connect(menSelectAll, &QAction::triggered, this, &TGridPanel::menSelectAllClick);
    connect(menFlipLeftRight, &QAction::triggered, this, &TGridPanel::menFlipLeftRightClick);
    connect(menFlipUpDown, &QAction::triggered, this, &TGridPanel::menFlipUpDownClick);

    const struct {
        const char* name;
        const char* text;
        Qt::Key key;
        QPoint step;
    } shifts[] = {
        {"Left", "Shift Level Left", Qt::Key_Left, {-1, 0}},
        {"Right", "Shift Level Right", Qt::Key_Right, {1, 0}},
        {"Up", "Shift Level Up", Qt::Key_Up, {0, -1}},
        {"Down", "Shift Level Down", Qt::Key_Down, {0, 1}},
    };
    // Each shift is Shift plus an arrow key; the plain arrows are left to the grid's cursor.
    for (const auto& shift : shifts) {
        QAction* action = CreateAction(QStringLiteral("menShift%1").arg(QLatin1String(shift.name)),
                                       QLatin1String(shift.text), Qt::SHIFT | shift.key);
        const QPoint step = shift.step;
        connect(action, &QAction::triggered, this,
                [this, step] { ShiftLevel(step.x(), step.y()); });
        ShiftActions.push_back(action);
    }
}

void TGridPanel::ShowFileName()
{
    const QString& fileName = document.Level.FileName;
    labLevel->setText(fileName.isEmpty() ? QStringLiteral("Level: New one")
                                         : QStringLiteral("Level: ") + fileName);
}

void TGridPanel::ChooseTool(TTool chosen)
{
    tool = chosen;
    // Needed when the tool is chosen from code, such as Pick or Select All, so the checked button
    // follows.
    ToolActions[static_cast<size_t>(chosen)]->setChecked(true);
    // Leaving the select tool drops the selection, so copy, cut and the flips then see none.
    if (chosen != SelectTool)
        SetSelection({});
}

QString TGridPanel::StepText() const
{
    // An erasing stroke is named Erase whatever the tool, so a right-button line undoes as
    // "Erase".
    if (strokeErase)
        return QStringLiteral("Erase");
    switch (tool) {
    case LineTool: return QStringLiteral("Line");
    case RectangleTool:
    case FilledRectangleTool: return QStringLiteral("Rectangle");
    case FillTool: return QStringLiteral("Fill");
    // The pencil and the eraser land here; the eraser always sets strokeErase, so it is named by
    // the branch above.
    default: return QStringLiteral("Paint");
    }
}

void TGridPanel::PaintCell(QPoint cell, bool erase)
{
    const bool mirror = menMirror->isChecked();
    // The loop visits the cell and then its mirror image; without mirror mode it stops after the
    // first pass.
    for (const QPoint target : {cell, TCellShapes::Mirrored(cell)}) {
        TLevelCell& c = document.Level.Cells[target.x()][target.y()];
        if (erase) {
            c = TLevelCell{};
        } else {
            // Brick 0 in the palette leaves the cell's brick as it is, so choosing only a power-up
            // adds it to existing bricks.
            if (palettes.SelectedBrick != 0)
                c.Brick = palettes.SelectedBrick;
            // A power-up goes only onto a cell that has a brick, counting a brick set just above.
            if (palettes.SelectedPowerUp != 0 && c.Brick != 0)
                c.PowerUp = palettes.SelectedPowerUp;
        }
        if (!mirror)
            break;
    }
}

void TGridPanel::StrokeTo(QPoint cell)
{
    std::vector<QPoint> cells;
    switch (tool) {
    case LineTool:
        // Line and rectangle undo what this stroke drew so far, so dragging back shrinks the shape
        // instead of leaving a trail.
        document.RevertStroke();
        cells = TCellShapes::Line(strokeStart, cell);
        break;
    case RectangleTool:
    case FilledRectangleTool:
        document.RevertStroke();
        cells = TCellShapes::Rectangle(strokeStart, cell, tool == FilledRectangleTool);
        break;
    case FillTool:
        // Fill acts only while the pointer is on its start cell; dragging away paints nothing
        // more, and the fill already done stays.
        if (cell == strokeStart)
            cells = TCellShapes::Area(document.Level, cell);
        break;
    default:
        // Every cell between two reports of the pointer: a fast drag leaves
        // no gaps.
        cells = TCellShapes::Line(strokeLast, cell);
        break;
    }
    for (const QPoint c : cells)
        PaintCell(c, strokeErase);
    // The pencil's next segment starts here, so consecutive moves join up.
    strokeLast = cell;
    document.StrokeChanged();
}

template <class TChange>
void TGridPanel::Step(const QString& text, TChange change)
{
    // The order matters: EndStroke names the step, and everything between the two calls undoes
    // together.
    document.BeginStroke();
    change();
    document.EndStroke(text);
}

void TGridPanel::dgrdFieldMouseDown(int column, int row, Qt::MouseButton button)
{
    const QPoint cell(column, row);
    // While pasting, any button ends the paste; only the left one places the block first, as a
    // single Paste step.
    if (pasting) {
        if (button == Qt::LeftButton) {
            pasteAt = cell;
            Step(QStringLiteral("Paste"), [&] { floating.PasteInto(document.Level, pasteAt); });
        }
        EndPaste();
        return;
    }
    if (button == Qt::MiddleButton) {
        Pick(cell);
        return;
    }
    // Other buttons, such as side buttons, are ignored and start no stroke.
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    if (tool == SelectTool) {
        if (button == Qt::LeftButton) {
            selecting = true;
            selectionStart = cell;
            SetSelection(QRect(cell, cell));
        } else {
            SetSelection({});
        }
        return;
    }
    stroke = true;
    // The right button erases with the current tool's shape, for example a right-drag with
    // Rectangle clears a rectangle outline.
    strokeErase = button == Qt::RightButton || tool == EraseTool;
    strokeStart = cell;
    strokeLast = cell;
    // Opens the undo step that dgrdFieldMouseUp closes; StrokeTo then paints the first cell at
    // once.
    document.BeginStroke();
    StrokeTo(cell);
}

void TGridPanel::dgrdFieldMouseMove(int column, int row)
{
    const QPoint cell(column, row);
    if (selecting)
        SetSelection(QRect(selectionStart, cell).normalized());
    else if (stroke)
        StrokeTo(cell);
}

void TGridPanel::dgrdFieldMouseUp()
{
    // Cleared on every release, so a selection drag ends even when no stroke was open.
    selecting = false;
    if (!stroke)
        return;
    stroke = false;
    document.EndStroke(StepText());
}

void TGridPanel::dgrdFieldHoverCell(int column, int row)
{
    // A negative column means no cell is under the pointer, and the block then stays where it was.
    if (pasting && column >= 0) {
        pasteAt = {column, row};
        dgrdField->update();
    }
}

void TGridPanel::dgrdFieldCursorMoved(int column, int row)
{
    dgrdFieldHoverCell(column, row);
}

void TGridPanel::dgrdFieldKeyDown(int key, Qt::KeyboardModifiers)
{
    const QPoint cursor(dgrdField->Col(), dgrdField->Row());
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (pasting) {
            // Placing with the keyboard reuses the left-click path, which also ends the paste.
            dgrdFieldMouseDown(pasteAt.x(), pasteAt.y(), Qt::LeftButton);
            return;
        }
        if (tool == SelectTool)
            return;
        strokeErase = tool == EraseTool;
        strokeStart = strokeLast = cursor;
        // For the line and rectangle tools this paints just the cursor cell, as start and end
        // coincide.
        Step(StepText(), [&] {
            // Fill goes through StrokeTo because strokeStart equals the cursor, which is the only
            // case where StrokeTo fills.
            if (tool == FillTool)
                StrokeTo(cursor);
            else
                PaintCell(cursor, strokeErase);
        });
        return;
    case Qt::Key_Delete:
        // Set so StepText and later strokes agree; Delete always names its step Erase.
        strokeErase = true;
        Step(QStringLiteral("Erase"), [&] { PaintCell(cursor, true); });
        return;
    case Qt::Key_Escape:
        EndPaste();
        SetSelection({});
        return;
    default: return;
    }
}

void TGridPanel::Pick(QPoint cell)
{
    const TLevelCell& picked = document.Level.Cells[cell.x()][cell.y()];
    palettes.ChooseBrick(picked.Brick);
    palettes.ChoosePowerUp(picked.PowerUp);
    // After picking, the next left click paints the picked cell's contents, even if Erase or
    // Select was active.
    if (tool == EraseTool || tool == SelectTool)
        ChooseTool(DrawTool);
}

void TGridPanel::SetSelection(const QRect& cells)
{
    selection = cells;
    dgrdField->SetSelection(cells);
}

void TGridPanel::menSelectAllClick()
{
    ChooseTool(SelectTool);
    SetSelection(WholeLevel);
}

void TGridPanel::menCopyClick()
{
    // With no selection the clipboard keeps what it held before.
    if (!selection.isEmpty())
        clipboard = TCellBlock(document.Level, selection);
}

void TGridPanel::menCutClick()
{
    if (selection.isEmpty())
        return;
    // Copies first, so the clipboard holds the cells before they are cleared.
    menCopyClick();
    Step(QStringLiteral("Cut"), [&] {
        // The filled rectangle from corner to corner lists every selected cell; QRect's
        // bottomRight is inclusive, so a one-cell selection clears that cell.
        for (const QPoint cell :
             TCellShapes::Rectangle(selection.topLeft(), selection.bottomRight(), true))
            document.Level.Cells[cell.x()][cell.y()] = TLevelCell{};
    });
}

void TGridPanel::menPasteClick()
{
    if (clipboard.Empty())
        return;
    // Flips while pasting change floating, so a later paste starts again from the clipboard as
    // copied.
    floating = clipboard;
    pasting = true;
    const QPoint under = dgrdField->MouseCoord(dgrdField->mapFromGlobal(QCursor::pos()));
    // The pointer's cell is used only when the pointer is over the grid; otherwise the block
    // appears at the keyboard cursor.
    pasteAt = under.x() >= 0 && dgrdField->underMouse()
                  ? under
                  : QPoint(dgrdField->Col(), dgrdField->Row());
    dgrdField->update();
}

void TGridPanel::EndPaste()
{
    if (!pasting)
        return;
    pasting = false;
    dgrdField->update();
}

void TGridPanel::menFlipLeftRightClick()
{
    if (pasting) {
        floating.FlipLeftRight();
        dgrdField->update();
        return;
    }
    // The flips work on the selection, or on WholeLevel when there is none.
    const QRect area = selection.isEmpty() ? WholeLevel : selection;
    Step(QStringLiteral("Flip Left-Right"), [&] {
        // The area is taken out as a block, flipped, and written back at the same top-left corner,
        // so cells outside the area are untouched.
        TCellBlock block(document.Level, area);
        block.FlipLeftRight();
        block.PasteInto(document.Level, area.topLeft());
    });
}

void TGridPanel::menFlipUpDownClick()
{
    if (pasting) {
        floating.FlipUpDown();
        dgrdField->update();
        return;
    }
    const QRect area = selection.isEmpty() ? WholeLevel : selection;
    Step(QStringLiteral("Flip Up-Down"), [&] {
        TCellBlock block(document.Level, area);
        block.FlipUpDown();
        block.PasteInto(document.Level, area.topLeft());
    });
}

void TGridPanel::ShiftLevel(int columns, int rows)
{
    Step(QStringLiteral("Shift Level"), [&] {
        // Reads from a copy, so cells already moved are not read again. The wrap works because
        // adding LevelColumns keeps the sum non-negative: with 20 columns and a step of -1, column
        // 0 goes to (0 - 1 + 20) % 20 = 19.
        const TLevelData before = document.Level;
        for (int column = 0; column < LevelColumns; ++column)
            for (int row = 0; row < LevelRows; ++row)
                document.Level.Cells[(column + columns + LevelColumns) % LevelColumns]
                                    [(row + rows + LevelRows) % LevelRows] =
                    before.Cells[column][row];
    });
}

void TGridPanel::dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect)
{
    // Draws nothing until the level and both palette lists exist.
    if (!document.Level.Valid || !palettes.BrickList || !palettes.PowerUpList)
        return;
    if (column < 0 || column >= LevelColumns || row < 0 || row >= LevelRows)
        return;
    // The cell's offset inside the pasted block: with pasteAt at (3, 2), grid cell (5, 4) is block
    // cell (2, 2).
    const QPoint inBlock = QPoint(column, row) - pasteAt;
    const bool floatingHere = pasting && QRect(QPoint(0, 0), floating.Size()).contains(inBlock);
    // Inside the block the block's cell is drawn instead of the level's, as a preview of the
    // paste.
    const TLevelCell& cell =
        floatingHere ? floating.At(inBlock.x(), inBlock.y()) : document.Level.Cells[column][row];
    if (cell.Brick > 0) {
        const QImage picture = pictures.BrickPicture(cell.Brick);
        if (!picture.isNull())
            canvas->drawImage(rect, picture);
    }
    // The power-up at half the bricks' factor (rounded), reaching the
    // cell's right and bottom edges: at twice the bricks' size a 23 x 11
    // picture sits 7 pixels in.
    if (cell.PowerUp > 0) {
        const QImage picture = pictures.PowerUpPicture(cell.PowerUp);
        const QSize size = (QSizeF(picture.size()) * dgrdField->Scale() / 2).toSize();
        // bottomRight is one pixel inside the cell, so one is added to reach its outer edge.
        const QPoint corner = rect.bottomRight() + QPoint(1, 1);
        if (!picture.isNull())
            canvas->drawImage(QRect(corner - QPoint(size.width(), size.height()), size), picture);
    }
    if (floatingHere) {
        // A translucent highlight marks the cells the paste would cover.
        QColor tint = dgrdField->palette().color(QPalette::Highlight);
        tint.setAlpha(80);
        canvas->fillRect(rect, tint);
    }
}
