/*
 * Stores balls in the object list and casts members back to taBall.
 */
#include "taBalls.h"

int taBalls::Add(std::unique_ptr<taBall> ball)
{
    return fwObjectList::Add(ball.release());
}

taBall* taBalls::BallAt(int index) const
{
    return dynamic_cast<taBall*>(At(index));
}
