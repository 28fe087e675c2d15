/*
 * Keeps pictures redrawn to one fixed size over a background fill and hands each back as an icon
 * by the index that Add returned.
 */
#include "TImageList.h"

#include <QPainter>
#include <QPixmap>

TImageList::TImageList(int width, int height, QColor background)
    : width(width)
    , height(height)
    , background(background)
{
}

int TImageList::Add(const QImage& bitmap)
{
    if (bitmap.isNull())
        return -1;
    // Each picture is stretched, not cropped, to width x height. Premultiplied ARGB lets a
    // transparent fill keep the source's own alpha.
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(background);
    QPainter painter(&picture);
    painter.drawImage(QRect(0, 0, width, height), bitmap);
    painter.end();
    pictures.push_back(picture);
    return Count() - 1;
}

QIcon TImageList::Icon(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return QIcon(QPixmap::fromImage(pictures[static_cast<size_t>(index)]));
}
