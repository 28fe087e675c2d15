#include "taBalls.h"

taBall* taBalls::BallAt(int index) const
{
    return dynamic_cast<taBall*>(At(index));
}
