// A TrueType font for drawing text and numbers in white.
//
// A text is rendered anti-aliased, with per-pixel alpha, and blitted. The
// font keeps the renderings of the texts it drew lately (SDLTextCache), so a
// text drawn again, as the menus and the HUD do every frame, is only blitted;
// for fixed captions SDLLabel keeps a rendering of its own. Numbers are drawn
// from the renderings of their characters made when the font opened
// (SDLDigits), so a changing score renders nothing. The play field and the
// menus use it. The TrueType engine is started by the first Open in the
// process and never stopped. A font that failed to open draws nothing.
#pragma once

#include "SDLDigits.h"
#include "SDLTextCache.h"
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
    // A TrueType file cut short fails like a missing one. Renders the
    // characters of numbers (through Render) for drawing numbers later.
    virtual bool Open(const char* path, int size);
    // The text (Latin-1) in white; the caller owns the surface. Null when the
    // font is not open or rendering fails.
    virtual SDL_Surface* Render(const char* text);
    // Draws the text with its top-left corner at (x, y); renders it only when
    // the font does not hold a rendering of it already.
    virtual void DrawText(SDL_Surface* target, int x, int y, const char* text);
    virtual void DrawInt(SDL_Surface* target, int x, int y, int value);
    // Draws the value with two decimals.
    virtual void DrawFloat(SDL_Surface* target, int x, int y, float value);
    // The width in pixels the text would take when drawn; 0 when the font is
    // not open.
    int Width(const char* text) const;

    bool IsReady() const { return ready; }
    // The height of the tallest rendering the font has made since it opened:
    // no text drawn with it so far reaches further below its y.
    int TallestRendering() const { return tallest; }

private:
    TTF_Font* font = nullptr;
    bool ready = false;
    int tallest = 0;
    SDLTextCache rendered;
    SDLDigits digits;

    static bool engineStarted;
};
