#include "TPaletteItem.h"

#include "LoadBitmap.h"

TPaletteItem::TPaletteItem(std::uint8_t value, const QString& bitmapFile, const QString& name)
    : Value(value)
    , Name(name)
    , Bitmap(LoadBitmap(bitmapFile))
{
}
