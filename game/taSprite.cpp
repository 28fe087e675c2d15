/*
 * Tests a sprite's rectangle against another with the shared overlap rule.
 */
#include "taSprite.h"

#include "Overlap.h"

bool taSprite::Overlaps(SDL_Rect rect)
{
    return RectsOverlap(GetRect(), rect);
}
