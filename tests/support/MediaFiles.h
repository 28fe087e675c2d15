// Small media fixtures that the tests write themselves: BMP images
// of any depth, short WAV sounds, and an SDL screen to draw on.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Writes an uncompressed BMP. pixel(x, y) gives the raw value: a palette index
// (8-bit, palette entry i is grey i), an X1R5G5B5 value (16-bit), 0xRRGGBB
// (24-bit) or 0xAARRGGBB (32-bit). SDL_SaveBMP would store 16- and 32-bit
// surfaces as 24-bit files, so the files are written by hand.
void WriteBmp(const std::string& path, int bitsPerPixel, int width, int height,
              const std::function<Uint32(int x, int y)>& pixel);

// A 24-bit BMP filled with one colour.
void WriteSolidBmp(const std::string& path, int width, int height, Uint32 rgb);

// Writes a PNG of 8-bit palette indices: pixel(x, y) gives the index,
// palette[i] the colour 0xRRGGBB of index i. With transparent at 0 or above,
// a tRNS chunk makes that one index see-through, as image editors write a
// picture with a transparent colour.
void WritePalettePng(const std::string& path, int width, int height,
                     const std::vector<Uint32>& palette, int transparent,
                     const std::function<Uint8(int x, int y)>& pixel);

// Writes a PNG with an alpha channel: pixel(x, y) gives 0xAARRGGBB.
void WriteRgbaPng(const std::string& path, int width, int height,
                  const std::function<Uint32(int x, int y)>& pixel);

// Writes a WAV of a quiet tone: 22050 Hz, 16-bit, stereo.
void WriteWav(const std::string& path, int milliseconds);

// The colour of a screen pixel as 0xRRGGBB, reduced by the surface's format.
Uint32 ColorAt(SDL_Surface* surface, int x, int y);

// 0xRRGGBB after a round trip through the 16-bit screen format, for comparing
// with ColorAt on the screen.
Uint32 OnScreen(Uint32 rgb);

// Starts SDL video (and audio for the mixer) with the game's 320 x 240 16-bit
// screen, so images can be converted to the display format.
class ScreenTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void FillScreen(Uint32 rgb);

    SDL_Surface* screen = nullptr;
};
