// A surface of a test's own to draw on, so that two ways of drawing can be
// compared pixel by pixel. It starts black, or filled with a pattern in which
// every pixel differs from its neighbours, so that a pixel drawn in the wrong
// place, or blended with the wrong alpha, shows.
#pragma once

#include <SDL.h>

#include <string>

class TestSurface {
public:
    enum class Fill { Black, Pattern };

    // 16 bits: the game's screen format (R5 G6 B5); 32 bits: 0x00RRGGBB. The
    // default is room for a line of text.
    explicit TestSurface(int width = 80, int height = 30, int bits = 32, Fill fill = Fill::Black);
    ~TestSurface();
    TestSurface(const TestSurface&) = delete;
    TestSurface& operator=(const TestSurface&) = delete;

    // Every byte of the pixels, for comparing two drawings.
    std::string Pixels() const;
    // The number of pixels that are not black.
    int LitPixels() const;

    SDL_Surface* surface;
};
