// The texts a font rendered lately, kept as surfaces, so that text drawn every
// frame (the play field's numbers, the menus) is rendered once and afterwards
// only blitted while it stays the same. Rendering a text with SDL_ttf costs
// many times more than blitting it.
//
// SDLFont owns one. It holds at most Capacity texts, more than any screen
// draws with one font, so a steady screen never renders again; when full, the
// text drawn longest ago makes room for a new one.
#pragma once

#include "SDLTextImage.h"

#include <SDL.h>

#include <string>
#include <vector>

class SDLTextCache {
public:
    static constexpr int Capacity = 32;

    SDLTextCache();
    ~SDLTextCache();

    SDLTextCache(const SDLTextCache&) = delete;
    SDLTextCache& operator=(const SDLTextCache&) = delete;

    // The rendering kept for the text; null when there is none.
    SDLTextImage* Find(const char* text);
    // Keeps the text's rendering, which the cache takes over.
    SDLTextImage& Keep(const char* text, SDL_Surface* rendered);
    // Forgets every rendering (the font changed).
    void Clear();

    int Count() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        std::string text;
        SDLTextImage image;
        unsigned lastUse;
    };

    std::vector<Entry> entries;
    // Counts uses; an entry's lastUse tells how recently it was drawn.
    unsigned uses = 0;
};
