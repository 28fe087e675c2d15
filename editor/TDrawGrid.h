// The main window's level grid: a grid of equally sized cells whose content
// the owner paints (DrawCell). A cell is the size of the pictures drawn
// into it times a whole factor, from a smallest one up, so the pictures stay
// sharp as the grid grows. A
// cell cursor, always visible, moves with the arrow keys and with the
// mouse; moving it changes nothing. The mouse reports its buttons on cells
// (MouseDown, MouseMove on each cell it reaches, MouseUp), also without a
// button held (HoverCell); the keys the grid does not use itself go to the
// owner (KeyDown). The grid also shows a selected block of cells and a
// marked cell.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class TDrawGrid : public QWidget {
    Q_OBJECT

public:
    // colWidth x rowHeight: the pictures' size; the cells start at
    // smallestScale times it.
    TDrawGrid(int colCount, int rowCount, int colWidth, int rowHeight, int smallestScale,
              QWidget* parent = nullptr);

    // The cursor's cell.
    int Col() const { return col; }
    int Row() const { return row; }
    // The whole factor of the pictures' size the cells have; the grid takes
    // the size of its cells at that factor (never below the smallest).
    int Scale() const { return scale; }
    int SmallestScale() const { return smallestScale; }
    void SetScale(int factor);
    // The grid's size at a factor.
    QSize SizeAt(int factor) const;

    // The cell's area without the grid lines to its right and below.
    QRect CellRect(int column, int row) const;
    // Moves the cursor to the cell and gives the grid the focus.
    void FocusCell(int column, int row);
    // The cell under a point, or (-1, -1) outside the cells.
    QPoint MouseCoord(QPoint point) const;
    // A block of cells shown as selected; an empty one shows none.
    void SetSelection(const QRect& cells);
    // A cell shown marked, such as the cell of a problem; (-1, -1) for none.
    void SetMarked(QPoint cell);
    QPoint Marked() const { return marked; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The cell's background is drawn; the owner draws its content on top.
    void DrawCell(QPainter* canvas, int column, int row, const QRect& rect);
    // A button went down on a cell; until it comes up (MouseUp, also when
    // the focus leaves) every cell the pointer reaches is reported once.
    void MouseDown(int column, int row, Qt::MouseButton button);
    void MouseMove(int column, int row);
    void MouseUp();
    // The pointer is over a cell with no button held; (-1, -1) when it left.
    void HoverCell(int column, int row);
    // The cursor moved (by key, mouse or FocusCell).
    void CursorMoved(int column, int row);
    // A key the grid does not use for moving the cursor.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The factor of the cells changed.
    void ScaleChanged(int scale);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveCursor(int column, int row);
    // Ends a held button's stroke, if there is one.
    void EndStroke();
    QRect CellsArea(const QRect& cells) const;

    int colCount;
    int rowCount;
    int colWidth;
    int rowHeight;
    int smallestScale;
    int scale;
    int col = 0;
    int row = 0;
    Qt::MouseButton held = Qt::NoButton; // the button that went down on a cell
    QPoint hover{-1, -1};
    QRect selection;
    QPoint marked{-1, -1};
};
