/*
 * Builds a palette entry from a value, a name and a picture that is either loaded from a file by
 * LoadBitmap or taken as given.
 */
#include "TPaletteItem.h"

#include "LoadBitmap.h"

#include <utility>

TPaletteItem::TPaletteItem(std::uint8_t value, const QString& bitmapFile, const QString& name)
    : Value(value)
    , Name(name)
    , Bitmap(LoadBitmap(bitmapFile))
{
}

TPaletteItem::TPaletteItem(std::uint8_t value, QImage bitmap, const QString& name)
    : Value(value)
    , Name(name)
    , Bitmap(std::move(bitmap))
{
}
