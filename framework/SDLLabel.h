// One rendered text, drawn as often as needed without rendering again. The
// play field uses labels for its fixed captions.
#pragma once

#include "SDLTextImage.h"

#include <SDL.h>

class SDLFont;

class SDLLabel {
public:
    SDLLabel();
    ~SDLLabel();

    SDLLabel(const SDLLabel&) = delete;
    SDLLabel& operator=(const SDLLabel&) = delete;

    // Replaces the text; with a font that is not open the label holds none.
    void SetText(SDLFont* font, const char* text);
    // Blits the text with its top-left corner at (x, y) and returns the blit's
    // result; 0 and nothing drawn when the label holds no text.
    virtual int Draw(SDL_Surface* target, int x, int y);

private:
    SDLTextImage text;
};
