#include "taSprites.h"

#include "fwSDLSprite.h"

void taSprites::PurgeDead()
{
    for (;;) {
        fwSDLSprite* dead = nullptr;
        for (fwObject* member : elements) {
            auto* sprite = dynamic_cast<fwSDLSprite*>(member);
            if (sprite && sprite->state == fwSDLSprite::Dead) {
                dead = sprite;
                break;
            }
        }
        if (!dead)
            return;
        Detach(dead);
        delete dead;
    }
}
