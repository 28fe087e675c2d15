// The brick palette of the main window: owns its TBrickItem entries.
#pragma once

#include "TBrickItem.h"
#include "TPaletteList.h"

class TBrickList : public TPaletteList<TBrickItem> {};
