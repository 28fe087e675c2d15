// The power-up palette of the main window: owns its TPowerUpItem entries.
#pragma once

#include "TPaletteList.h"
#include "TPowerUpItem.h"

class TPowerUpList : public TPaletteList<TPowerUpItem> {};
