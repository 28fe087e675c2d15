// One brick position of a level as the game keeps it: LevelData::Loading
// fills 320 of them from a level file, and the play field copies them into
// its live brick table and changes them as balls hit bricks. A plain record,
// copied by value.
#pragma once

#include <SDL_video.h>

struct BrickSlot {
    // A default-made slot is the state every slot is reset to before a level
    // file is read: no brick, but breakable, so a brick code only has to say
    // when it is fixed.
    Uint8 breakable = 1;          // 0 for a fixed brick, which never counts toward finishing
    Uint8 present = 0;            // drawn and hit only when also kind != 0
    Sint32 kind = 0;              // 0 none, 1-9 coloured, 10 fixed; a hit lowers 4-9 by 3
    Sint32 powerUp = 0;           // PowerUpKind released by the first hit, then 0
    SDL_Rect rect = {0, 0, 0, 0}; // screen pixels
    Sint32 points = 0;            // as loaded; lowering the kind does not change it
};
