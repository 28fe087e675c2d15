/*
 * Keeps a list of held keys, each with the tick it started and its length in milliseconds, and
 * mirrors that list into SDL's key-state array.
 */
#include "HeldKeys.h"

#include <algorithm>

void HeldKeys::Hold(std::initializer_list<int> keys, int frames)
{
    Uint8* states = SDL_GetKeyState(nullptr);
    const Uint32 now = SDL_GetTicks();
    for (int key : keys) {
        // Holding a key again restarts its time instead of adding a second entry; 3 frames give 48
        // ms.
        std::erase_if(held, [key](const Held& h) { return h.key == key; });
        held.push_back({key, now, static_cast<Uint32>(frames) * FrameMilliseconds});
        states[key] = 1;
    }
}

void HeldKeys::Apply()
{
    Uint8* states = SDL_GetKeyState(nullptr);
    const Uint32 now = SDL_GetTicks();
    std::erase_if(held, [&](const Held& h) {
        // Unsigned subtraction stays right when the tick counter wraps; a 48 ms hold is let go on
        // the first Apply 48 ms or more after Hold.
        const bool over = now - h.since >= h.duration;
        states[h.key] = over ? 0 : 1;
        return over;
    });
}

void HeldKeys::ReleaseAll()
{
    Uint8* states = SDL_GetKeyState(nullptr);
    for (const Held& h : held)
        states[h.key] = 0;
    held.clear();
}
