// The characters of whole numbers, "-" and "0" to "9", rendered once when a
// font opens, so that numbers that change (the score, the power-up counters,
// a volume in the options menu) are drawn without rendering text at all:
// each character's rendering is drawn where the font's rendering of the whole
// number puts it. SDLFont owns one and draws every text made only of these
// characters with it.
//
// That is exact when no two characters' pixels meet and each character
// stands after the one before it where the font's rendering of that pair
// puts it (the font's advances, kerning included). Prepare checks every pair
// against the font's own rendering of it and leaves the set unready when one
// differs; the font then renders numbers like any other text.
#pragma once

#include "SDLTextImage.h"

#include <SDL.h>

class SDLFont;

class SDLDigits {
public:
    static constexpr const char* Characters = "-0123456789";
    static constexpr int Count = 11;
    // Results each character keeps: a digit stands in many places at once
    // (the HUD's numbers, the options' values), each over its own pixels.
    static constexpr int KeptResults = 16;

    SDLDigits();
    ~SDLDigits();

    SDLDigits(const SDLDigits&) = delete;
    SDLDigits& operator=(const SDLDigits&) = delete;

    // Renders the characters and every pair of them with the font (through
    // its Render) and learns where each stands after another. False, and
    // unready, when numbers drawn from them would differ from the font's
    // renderings.
    bool Prepare(SDLFont& font);
    void Clear();
    bool Ready() const { return ready; }
    // True when the set is ready and the text is one or more of its
    // characters.
    bool Draws(const char* text) const;
    // Draws such a text as a blit of the font's rendering of it with its
    // top-left corner at (x, y) would.
    void Draw(SDL_Surface* target, int x, int y, const char* text);

private:
    static int IndexOf(char c);

    SDLTextImage images[Count];
    // step[a][b]: how far right of the rendering of character a the
    // rendering of b lies when b follows a.
    int step[Count][Count] = {};
    bool ready = false;
};
