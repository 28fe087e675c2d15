/*
 * Draws a white picture of the given size with a red frame and both diagonals.
 */
#include "Placeholder.h"

#include <QPainter>

QImage Placeholder(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::red);
    // The last pixel lies at size minus one.
    painter.drawRect(0, 0, width - 1, height - 1);
    painter.drawLine(0, 0, width - 1, height - 1);
    painter.drawLine(0, height - 1, width - 1, 0);
    return picture;
}
