// A power-up palette entry; Value is the power-up value 1 to 6.
#pragma once

#include "TPaletteItem.h"

class TPowerUpItem : public TPaletteItem {
public:
    using TPaletteItem::TPaletteItem;
};
