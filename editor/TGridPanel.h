// The main window's grid and its tools: the label naming the level's file,
// the 20 x 10 grid that shows the level with the chosen pictures
// (TLevelPictures), and the tools that paint it with the palettes' choice.
// The left button paints with the tool (pencil, line, rectangle, filled
// rectangle, fill, or the eraser), the right button erases with it, the
// middle button picks the cell's brick and power-up into the palettes. In
// mirror mode every painted cell is painted on the other side of the middle
// too. The select tool marks a block of cells to copy, cut or flip; a pasted
// block follows the pointer until a click or Return places it. Space or
// Return paints the cursor's cell, Delete erases it; the arrow keys only
// move the cursor. Each action is one undo step.
#pragma once

#include "TCellBlock.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QPainter;
class QToolButton;
class TDrawGrid;
class TLevelDocument;
class TLevelPictures;
class TPalettePanel;

class TGridPanel : public QObject {
    Q_OBJECT

public:
    enum TTool {
        DrawTool,
        LineTool,
        RectangleTool,
        FilledRectangleTool,
        FillTool,
        SelectTool,
        EraseTool
    };

    TGridPanel(TLevelDocument& document, TPalettePanel& palettes, const TLevelPictures& pictures,
               QObject* parent = nullptr);

    TTool Tool() const { return tool; }
    void ChooseTool(TTool chosen);
    // Exactly one tool is chosen; Draw at start.
    void btnDrawClick() { ChooseTool(DrawTool); }
    void btnEraseClick() { ChooseTool(EraseTool); }

    void dgrdFieldDrawCell(QPainter* canvas, int column, int row, const QRect& rect);
    void dgrdFieldMouseDown(int column, int row, Qt::MouseButton button);
    void dgrdFieldMouseMove(int column, int row);
    void dgrdFieldMouseUp();
    void dgrdFieldHoverCell(int column, int row);
    void dgrdFieldCursorMoved(int column, int row);
    void dgrdFieldKeyDown(int key, Qt::KeyboardModifiers modifiers);

    void menCopyClick();
    void menCutClick();
    void menPasteClick();
    void menSelectAllClick();
    // The selection, or the whole level when none; a block being pasted
    // flips itself.
    void menFlipLeftRightClick();
    void menFlipUpDownClick();
    // The whole level moves a cell; what leaves one edge comes in at the
    // other, so nothing is lost.
    void ShiftLevel(int columns, int rows);

    // Pasting: the block follows the pointer (or the cursor) until placed.
    bool Pasting() const { return pasting; }
    QRect Selection() const { return selection; }

    QLabel* labLevel = nullptr;
    TDrawGrid* dgrdField = nullptr;
    QToolButton* btnDraw = nullptr;
    QToolButton* btnLine = nullptr;
    QToolButton* btnRectangle = nullptr;
    QToolButton* btnFilledRectangle = nullptr;
    QToolButton* btnFill = nullptr;
    QToolButton* btnSelect = nullptr;
    QToolButton* btnErase = nullptr;
    QToolButton* btnMirror = nullptr;
    // The tools as menu items with their keys, in the order of TTool.
    std::vector<QAction*> ToolActions;
    QAction* menMirror = nullptr;
    QAction* menCopy = nullptr;
    QAction* menCut = nullptr;
    QAction* menPaste = nullptr;
    QAction* menSelectAll = nullptr;
    QAction* menFlipLeftRight = nullptr;
    QAction* menFlipUpDown = nullptr;
    std::vector<QAction*> ShiftActions; // left, right, up, down

private:
    void CreateTools();
    QAction* CreateAction(const QString& name, const QString& text, const QKeySequence& key);
    void ShowFileName();
    // The name of the step the tool makes.
    QString StepText() const;
    // Paints (or erases) one cell as the palettes say, and its mirror image
    // in mirror mode.
    void PaintCell(QPoint cell, bool erase);
    // The stroke's shape from its start to cell, painted over the level as
    // it was when the stroke began (the pencil adds to what it painted).
    void StrokeTo(QPoint cell);
    // A change made at once, as one step.
    template <class TChange>
    void Step(const QString& text, TChange change);
    void Pick(QPoint cell);
    void EndPaste();
    void SetSelection(const QRect& cells);

    TLevelDocument& document;
    TPalettePanel& palettes;
    const TLevelPictures& pictures;
    TTool tool = DrawTool;
    QActionGroup* toolGroup = nullptr;

    bool stroke = false; // a button paints or erases
    bool strokeErase = false;
    QPoint strokeStart;
    QPoint strokeLast;
    bool selecting = false; // the select tool's button is held
    QPoint selectionStart;
    QRect selection;
    TCellBlock clipboard;
    TCellBlock floating; // the block being pasted
    bool pasting = false;
    QPoint pasteAt;
};
