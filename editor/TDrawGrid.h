// The main window's level grid: a grid of equally sized cells whose content
// the owner paints (DrawCell), with one selected cell that moves by click,
// by dragging with the left button held and by the arrow keys. Every move
// asks the owner first (SelectCell); the owner paints the level there. A
// drag is bracketed by MouseDown and MouseUp, so the owner can take the
// whole stroke as one change.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

class TDrawGrid : public QWidget {
    Q_OBJECT

public:
    TDrawGrid(int colCount, int rowCount, int colWidth, int rowHeight, QWidget* parent = nullptr);

    int Col() const { return col; }
    int Row() const { return row; }

    // The cell's area without the grid lines to its right and below.
    QRect CellRect(int column, int row) const;
    // Moves the selection to the cell without asking the owner (nothing is
    // painted) and gives the grid the focus.
    void FocusCell(int column, int row);
    // The cell under a point, or (-1, -1) outside the cells.
    QPoint MouseCoord(QPoint point) const;

    QSize sizeHint() const override;

signals:
    // The cell's background is drawn; the owner draws its content on top.
    void DrawCell(QPainter* canvas, int column, int row, const QRect& rect);
    // Asked before the selection moves to the cell (also when it is there
    // already); the move happens only when canSelect stays true.
    void SelectCell(int column, int row, bool& canSelect);
    // A stroke of the left button: MouseDown comes before the first cell
    // it selects, MouseUp after the last (also when the focus leaves).
    void MouseDown();
    void MouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveCurrent(int column, int row);

    int colCount;
    int rowCount;
    int colWidth;
    int rowHeight;
    int col = 0;
    int row = 0;
    bool selecting = false; // the left button went down on a cell and is held
};
