// Desktop stand-in for the console layer: no registers, no kernel module and
// no menu program. The keyboard drives the game and the process ends normally.
#include "GP2X.h"

#include <SDL.h>

bool OpenGP2XRegisters()
{
    return false;
}

void CloseGP2XRegisters() {}

bool LoadMMUHack()
{
    return false;
}

void UnloadMMUHack() {}

void ReturnToMenu()
{
    SDL_Quit();
}
