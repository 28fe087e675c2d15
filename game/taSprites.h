// An owning list of the game's sprites (shots, balls, power-ups) that can drop
// its dead members. The play field keeps its sprites in such lists and purges
// them once, at the end of each Step, so a sprite killed during a Step stays
// in its list (and is still seen by the rest of that Step) until then.
#pragma once

#include "fwObjectList.h"
#include "taSprite.h"

#include <memory>

class taSprites : public fwObjectList {
public:
    using fwObjectList::Add;
    // Takes the sprite over, appends it and returns its index.
    int Add(std::unique_ptr<taSprite> sprite);
    // The member at index as a sprite; null outside the list and for a member
    // that is no sprite.
    fwSDLSprite* SpriteAt(int index) const;

    // Removes and destroys every member whose state is Dead; the others keep
    // their order. Empty entries and members that are not sprites stay.
    virtual void PurgeDead();
};
