// A TrueType font for drawing text and numbers in white.
//
// Every draw renders the text afresh (anti-aliased, with per-pixel alpha),
// blits it and frees it; for fixed captions SDLLabel keeps one rendering. The
// play field and the menus use it. The TrueType engine is started by the
// first Open in the process and never stopped. A font that failed to open
// draws nothing.
#pragma once

#include "fwObject.h"

#include <SDL.h>
#include <SDL_ttf.h>

class SDLFont : public fwObject {
public:
    SDLFont();
    ~SDLFont() override;

    SDLFont(const SDLFont&) = delete;
    SDLFont& operator=(const SDLFont&) = delete;

    virtual void Hook(const void*);
    // Opens the file at that point size; a font opened before is closed first.
    virtual bool Open(const char* path, int size);
    // The text (Latin-1) in white; the caller owns the surface. Null when the
    // font is not open or rendering fails.
    virtual SDL_Surface* Render(const char* text);
    // Draws the text with its top-left corner at (x, y).
    virtual void DrawText(SDL_Surface* target, int x, int y, const char* text);
    virtual void DrawInt(SDL_Surface* target, int x, int y, int value);
    // Draws the value with two decimals.
    virtual void DrawFloat(SDL_Surface* target, int x, int y, float value);

    bool IsReady() const { return ready; }

private:
    TTF_Font* font = nullptr;
    bool ready = false;

    static bool engineStarted;
};
