/*
 * Adds sprites to the owning list, casts members back to sprites, and deletes those marked Dead.
 */
#include "taSprites.h"

int taSprites::Add(std::unique_ptr<taSprite> sprite)
{
    return fwObjectList::Add(sprite.release());
}

fwSDLSprite* taSprites::SpriteAt(int index) const
{
    return dynamic_cast<fwSDLSprite*>(At(index));
}

void taSprites::PurgeDead()
{
    // The scan restarts after every removal, so no index is used after Remove has changed the
    // list.
    for (;;) {
        fwSDLSprite* dead = nullptr;
        for (int i = 0; i < Count() && !dead; ++i) {
            fwSDLSprite* sprite = SpriteAt(i);
            if (sprite && sprite->state == fwSDLSprite::Dead)
                dead = sprite;
        }
        if (!dead)
            return;
        // Dead sprites of the game die here and nowhere else.
        Remove(dead);
    }
}
