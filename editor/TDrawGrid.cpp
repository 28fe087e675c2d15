#include "TDrawGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int GridLineWidth = 1;

} // namespace

TDrawGrid::TDrawGrid(int colCount, int rowCount, int colWidth, int rowHeight, QWidget* parent)
    : QWidget(parent)
    , colCount(colCount)
    , rowCount(rowCount)
    , colWidth(colWidth)
    , rowHeight(rowHeight)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect TDrawGrid::CellRect(int column, int row) const
{
    return {column * (colWidth + GridLineWidth), row * (rowHeight + GridLineWidth), colWidth,
            rowHeight};
}

QPoint TDrawGrid::MouseCoord(QPoint point) const
{
    // A grid line belongs to the cell on its left or above it.
    if (point.x() < 0 || point.y() < 0)
        return {-1, -1};
    int column = point.x() / (colWidth + GridLineWidth);
    int row = point.y() / (rowHeight + GridLineWidth);
    if (column >= colCount || row >= rowCount)
        return {-1, -1};
    return {column, row};
}

QSize TDrawGrid::sizeHint() const
{
    return {colCount * (colWidth + GridLineWidth), rowCount * (rowHeight + GridLineWidth)};
}

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Base));
    const QColor lineColor = palette().color(QPalette::Mid);
    const QColor highlight = palette().color(QPalette::Highlight);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < colCount; ++c) {
            const QRect cell = CellRect(c, r);
            const QRect withLines = cell.adjusted(0, 0, GridLineWidth, GridLineWidth);
            if (!event->region().intersects(withLines))
                continue;
            painter.fillRect(withLines, lineColor);
            // Away from the keyboard the selected cell is marked by colour;
            // with the focus it gets the focus frame instead.
            const bool current = c == col && r == row;
            painter.fillRect(cell,
                             current && !hasFocus() ? highlight : palette().color(QPalette::Base));
            painter.save();
            painter.setClipRect(cell);
            emit DrawCell(&painter, c, r, cell);
            painter.restore();
            // Drawn here rather than by the style, which shows focus frames
            // only after keyboard navigation.
            if (current && hasFocus()) {
                painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void TDrawGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint cell = MouseCoord(event->position().toPoint());
    if (cell.x() < 0)
        return;
    selecting = true;
    emit MouseDown();
    MoveCurrent(cell.x(), cell.y());
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint cell = MouseCoord(event->position().toPoint());
    if (cell.x() >= 0 && (cell.x() != col || cell.y() != row))
        MoveCurrent(cell.x(), cell.y());
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && selecting) {
        selecting = false;
        emit MouseUp();
    }
    QWidget::mouseReleaseEvent(event);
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
    default: QWidget::keyPressEvent(event); return;
    }
    column = std::clamp(column, 0, colCount - 1);
    r = std::clamp(r, 0, rowCount - 1);
    if (column != col || r != row)
        MoveCurrent(column, r);
}

void TDrawGrid::focusInEvent(QFocusEvent* event)
{
    update(CellRect(col, row));
    QWidget::focusInEvent(event);
}

void TDrawGrid::focusOutEvent(QFocusEvent* event)
{
    if (selecting) {
        selecting = false;
        emit MouseUp();
    }
    update(CellRect(col, row));
    QWidget::focusOutEvent(event);
}

void TDrawGrid::FocusCell(int column, int r)
{
    update(CellRect(col, row));
    col = std::clamp(column, 0, colCount - 1);
    row = std::clamp(r, 0, rowCount - 1);
    update(CellRect(col, row));
    setFocus(Qt::OtherFocusReason);
}

void TDrawGrid::MoveCurrent(int column, int r)
{
    bool canSelect = true;
    emit SelectCell(column, r, canSelect);
    if (!canSelect)
        return;
    update(CellRect(col, row));
    col = column;
    row = r;
    update(CellRect(col, row));
}
