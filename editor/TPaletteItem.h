// One palette entry: a brick kind or power-up value with its picture and the
// hint its toolbar button shows. Base of TBrickItem and TPowerUpItem.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

class TPaletteItem {
public:
    // Loads the picture at once; raises EInOutError when it cannot be read.
    TPaletteItem(std::uint8_t value, const QString& bitmapFile, const QString& name);
    // An entry whose picture is given.
    TPaletteItem(std::uint8_t value, QImage bitmap, const QString& name);
    virtual ~TPaletteItem() = default;
    TPaletteItem(const TPaletteItem&) = delete;
    TPaletteItem& operator=(const TPaletteItem&) = delete;

    std::uint8_t Value;
    QString Name;
    QImage Bitmap;
};
