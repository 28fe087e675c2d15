// What the mouse does over a menu's rows: a move over a row selects it, a
// click on a row (pressed and let go on that row) chooses or changes it,
// the wheel over a row changes its value. The menus (main menu, options)
// hand it the mouse's events, whose places are in the game's picture, and
// look at what it gathered once a frame; a click outside the rows does
// nothing.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

class MenuPointer {
public:
    // The row under a point of the picture; -1 for none.
    using RowAt = std::function<int(int x, int y)>;

    // A change asked for on a row: +1 for the left button and the wheel
    // turned up, -1 for the right button and the wheel turned down.
    struct Click {
        int row;
        int direction;
        bool wheel;
    };

    // The row of a menu under (x, y): rows lie one under the other, row r
    // from rowY(r) down to rowY(r + 1), from the arrow's column rightwards.
    static int RowOf(int x, int y, int rows, int arrowX, int (*rowY)(int));

    // Takes the mouse's events; false for every other event.
    bool Take(const SDL_Event& event, const RowAt& rowAt);
    // The row the pointer moved onto since the last look; -1 when it did
    // not move onto one.
    int TakeHovered();
    // The clicks since the last look, in order.
    std::vector<Click> TakeClicks();
    // Drops what was gathered: the menu is shown afresh.
    void Forget();

private:
    int hovered = -1;
    // The row where a button went down, for the button's release.
    int pressedLeft = -1;
    int pressedRight = -1;
    std::vector<Click> clicks;
};
