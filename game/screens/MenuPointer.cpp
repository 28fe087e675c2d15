/*
 * Gathers a menu's mouse input between frames. Take records the hovered row, the row where each
 * button went down, and the finished clicks. The menu drains them once a frame with TakeHovered
 * and TakeClicks, and Forget clears everything when a menu is entered. A button click counts only
 * when its press and release fall on the same row.
 */
#include "MenuPointer.h"

#include <utility>

int MenuPointer::RowOf(int x, int y, int rows, int arrowX, int (*rowY)(int))
{
    // Points left of the arrow's column hit no row; there is no right-hand limit.
    if (x < arrowX)
        return -1;
    for (int row = 0; row < rows; ++row)
        if (y >= rowY(row) && y < rowY(row + 1))
            return row;
    return -1;
}

bool MenuPointer::Take(const SDL_Event& event, const RowAt& rowAt)
{
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        const int row = rowAt(event.motion.x, event.motion.y);
        // Moving off the rows keeps the last hovered row instead of clearing it.
        if (row >= 0)
            hovered = row;
        return true;
    }
    case SDL_MOUSEBUTTONDOWN: {
        const int row = rowAt(event.button.x, event.button.y);
        switch (event.button.button) {
        case SDL_BUTTON_LEFT: pressedLeft = row; break;
        case SDL_BUTTON_RIGHT: pressedRight = row; break;
        // A wheel's turn comes as a press and a release at once.
        case SDL_BUTTON_WHEELUP:
            // Wheel turns become clicks at once, with no release to wait for; over no row they are
            // dropped.
            if (row >= 0)
                clicks.push_back({row, +1, true});
            break;
        case SDL_BUTTON_WHEELDOWN:
            if (row >= 0)
                clicks.push_back({row, -1, true});
            break;
        default: break;
        }
        return true;
    }
    case SDL_MOUSEBUTTONUP: {
        const int row = rowAt(event.button.x, event.button.y);
        int* pressed = event.button.button == SDL_BUTTON_LEFT    ? &pressedLeft
                       : event.button.button == SDL_BUTTON_RIGHT ? &pressedRight
                                                                 : nullptr;
        // Releases of other buttons, the wheel's included, are taken but ignored.
        if (pressed) {
            // The press is dropped on release whether or not it made a click, so pressing on one
            // row and letting go on another chooses nothing.
            if (row >= 0 && row == *pressed)
                clicks.push_back({row, pressed == &pressedLeft ? +1 : -1, false});
            *pressed = -1;
        }
        return true;
    }
    default: return false;
    }
}

int MenuPointer::TakeHovered()
{
    return std::exchange(hovered, -1);
}

std::vector<MenuPointer::Click> MenuPointer::TakeClicks()
{
    return std::exchange(clicks, {});
}

void MenuPointer::Forget()
{
    hovered = pressedLeft = pressedRight = -1;
    clicks.clear();
}
