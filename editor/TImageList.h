// A list of equally sized pictures that toolbars and menus show by index,
// like the image lists of the main window (toolbar pictures, brick and
// power-up palettes).
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>

#include <vector>

class TImageList {
public:
    // Pictures are drawn onto the background colour (transparent keeps
    // their own transparency).
    TImageList(int width, int height, QColor background = Qt::transparent);

    // Appends the picture fitted to the list's size; -1 for a null picture.
    int Add(const QImage& bitmap);
    // A null icon for an index outside the list.
    QIcon Icon(int index) const;

    QSize Size() const { return {width, height}; }
    int Count() const { return static_cast<int>(pictures.size()); }

private:
    int width;
    int height;
    QColor background;
    std::vector<QImage> pictures;
};
