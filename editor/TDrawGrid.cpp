/*
 * Lays out the cells with a one-pixel grid line after each, maps pixels to cells and back at the
 * current scale, and turns Qt's paint, mouse, key and focus events into the grid's signals.
 * Painting draws lines and cell backgrounds, lets the owner fill each cell through DrawCell, then
 * overlays the marked cell, the selection and the cursor. held names the one button whose stroke
 * runs between MouseDown and MouseUp, and MoveCursor is the one place that changes col and row and
 * emits CursorMoved.
 */
#include "TDrawGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int GridLineWidth = 1;

} // namespace

TDrawGrid::TDrawGrid(int colCount, int rowCount, int colWidth, int rowHeight, int smallestScale,
                     QWidget* parent)
    : QWidget(parent)
    , colCount(colCount)
    , rowCount(rowCount)
    , colWidth(colWidth)
    , rowHeight(rowHeight)
    , smallestScale(std::max(1, smallestScale))
    , scale(this->smallestScale)
{
    // StrongFocus lets the grid take keys by tab or click; mouse tracking delivers moves with no
    // button down, which HoverCell needs.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills every pixel of the dirty area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    // A fixed size keeps layouts from stretching the cells off a whole factor.
    setFixedSize(SizeAt(scale));
}

QRect TDrawGrid::CellRect(int column, int row) const
{
    const int width = colWidth * scale;
    const int height = rowHeight * scale;
    // With colWidth 32 and scale 2 a cell is 64 wide and column 3 starts at 3 * 65 = 195.
    return {column * (width + GridLineWidth), row * (height + GridLineWidth), width, height};
}

QRect TDrawGrid::CellsArea(const QRect& cells) const
{
    return CellRect(cells.left(), cells.top()).united(CellRect(cells.right(), cells.bottom()));
}

QPoint TDrawGrid::MouseCoord(QPoint point) const
{
    // A grid line belongs to the cell on its left or above it.
    if (point.x() < 0 || point.y() < 0)
        return {-1, -1};
    // Dividing by the cell pitch puts the line after a cell into that cell: x 194 gives 194 / 65 =
    // 2, the line after column 2 (130 to 193).
    int column = point.x() / (colWidth * scale + GridLineWidth);
    int row = point.y() / (rowHeight * scale + GridLineWidth);
    if (column >= colCount || row >= rowCount)
        return {-1, -1};
    return {column, row};
}

QSize TDrawGrid::SizeAt(int factor) const
{
    // One pitch per column and row, lines included: 20 columns of 32 pixels at factor 1 give 20 *
    // 33 = 660.
    return {colCount * (colWidth * factor + GridLineWidth),
            rowCount * (rowHeight * factor + GridLineWidth)};
}

QSize TDrawGrid::sizeHint() const
{
    return SizeAt(scale);
}

QSize TDrawGrid::minimumSizeHint() const
{
    return sizeHint();
}

void TDrawGrid::SetScale(int factor)
{
    // Factors below the smallest are raised to it; an unchanged factor resizes nothing and emits
    // nothing.
    factor = std::max(smallestScale, factor);
    if (factor == scale)
        return;
    scale = factor;
    setFixedSize(SizeAt(scale));
    update();
    emit ScaleChanged(scale);
}

void TDrawGrid::SetSelection(const QRect& cells)
{
    if (cells == selection)
        return;
    selection = cells;
    update();
}

void TDrawGrid::SetMarked(QPoint cell)
{
    if (cell == marked)
        return;
    marked = cell;
    update();
}

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const QColor lineColor = palette().color(QPalette::Mid);
    const QColor base = palette().color(QPalette::Base);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < colCount; ++c) {
            const QRect cell = CellRect(c, r);
            const QRect withLines = cell.adjusted(0, 0, GridLineWidth, GridLineWidth);
            // Only cells whose area, lines included, meets the dirty region are drawn.
            if (!event->region().intersects(withLines))
                continue;
            // The line colour under the whole area and the base over the cell leave just the right
            // and bottom lines showing.
            painter.fillRect(withLines, lineColor);
            painter.fillRect(cell, base);
            painter.save();
            // The clip keeps the owner's drawing inside the cell; restore drops it before the next
            // cell.
            painter.setClipRect(cell);
            emit DrawCell(&painter, c, r, cell);
            painter.restore();
        }
    }

    if (marked.x() >= 0) {
        const QRect cell = CellRect(marked.x(), marked.y());
        QColor fill(Qt::red);
        fill.setAlpha(70);
        painter.fillRect(cell, fill);
        // A frame as thick as a picture's pixel is drawn, inside the cell.
        const int inset = scale / 2;
        painter.setPen(QPen(Qt::red, scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(inset, inset, -inset, -inset));
    }
    if (!selection.isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // drawRect on a QRect reaches one pixel past its width and height, which the -1 takes
        // back.
        painter.drawRect(CellsArea(selection).adjusted(0, 0, -1, -1));
    }
    // The cursor stays visible, with or without the focus; the focus only
    // makes it solid.
    const QRect cursor = CellRect(col, row).adjusted(0, 0, -1, -1);
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), 2, hasFocus() ? Qt::SolidLine : Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cursor.adjusted(1, 1, 0, 0));
}

void TDrawGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint cell = MouseCoord(event->position().toPoint());
    // A press outside the cells, or of a second button while a stroke runs, goes to QWidget and
    // starts nothing.
    if (cell.x() < 0 || held != Qt::NoButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    held = event->button();
    // The cursor moves before MouseDown so the owner finds it on the pressed cell.
    MoveCursor(cell.x(), cell.y());
    emit MouseDown(cell.x(), cell.y(), held);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint cell = MouseCoord(event->position().toPoint());
    // During a stroke only a change of cell is reported, and moving off the cells reports nothing;
    // once the held button is no longer down, moves count as hover.
    if (held != Qt::NoButton && (event->buttons() & held)) {
        if (cell.x() >= 0 && (cell.x() != col || cell.y() != row)) {
            MoveCursor(cell.x(), cell.y());
            emit MouseMove(cell.x(), cell.y());
        }
        return;
    }
    if (cell != hover) {
        hover = cell;
        emit HoverCell(cell.x(), cell.y());
    }
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the button that started the stroke ends it.
    if (event->button() == held)
        EndStroke();
    QWidget::mouseReleaseEvent(event);
}

void TDrawGrid::leaveEvent(QEvent* event)
{
    if (hover.x() >= 0) {
        hover = {-1, -1};
        emit HoverCell(-1, -1);
    }
    QWidget::leaveEvent(event);
}

void TDrawGrid::EndStroke()
{
    if (held == Qt::NoButton)
        return;
    held = Qt::NoButton;
    emit MouseUp();
}

void TDrawGrid::keyPressEvent(QKeyEvent* event)
{
    int column = col;
    int r = row;
    switch (event->key()) {
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Home: column = 0; break;
    case Qt::Key_End: column = colCount - 1; break;
    case Qt::Key_PageUp: r = 0; break;
    case Qt::Key_PageDown: r = rowCount - 1; break;
    default: emit KeyDown(event->key(), event->modifiers()); return;
    }
    // KeypadModifier is allowed so the keypad's arrows move the cursor too.
    if (event->modifiers() & ~(Qt::KeypadModifier)) {
        // Keys with Ctrl, Alt or Shift belong to the window's commands.
        QWidget::keyPressEvent(event);
        return;
    }
    // Clamping holds the cursor at the edge: Left at column 0 stays at 0, and MoveCursor then does
    // nothing.
    MoveCursor(std::clamp(column, 0, colCount - 1), std::clamp(r, 0, rowCount - 1));
}

void TDrawGrid::focusInEvent(QFocusEvent* event)
{
    // The cursor's line style depends on the focus, so its cell is repainted.
    update(CellRect(col, row));
    QWidget::focusInEvent(event);
}

void TDrawGrid::focusOutEvent(QFocusEvent* event)
{
    // The release may never reach the grid after the focus left, so the stroke ends here.
    EndStroke();
    update(CellRect(col, row));
    QWidget::focusOutEvent(event);
}

void TDrawGrid::FocusCell(int column, int r)
{
    MoveCursor(std::clamp(column, 0, colCount - 1), std::clamp(r, 0, rowCount - 1));
    setFocus(Qt::OtherFocusReason);
}

void TDrawGrid::MoveCursor(int column, int r)
{
    if (column == col && r == row)
        return;
    // Old and new cell are both repainted, as the cursor is drawn inside its cell.
    update(CellRect(col, row));
    col = column;
    row = r;
    update(CellRect(col, row));
    emit CursorMoved(col, row);
}
