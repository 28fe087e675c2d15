// A brick palette entry; Value is the brick kind 1 to 10.
#pragma once

#include "TPaletteItem.h"

class TBrickItem : public TPaletteItem {
public:
    using TPaletteItem::TPaletteItem;
};
