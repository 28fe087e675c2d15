// Whole-number enlargement of the game's picture for the desktop: the choice
// of the factor for a desktop of a given size, and the nearest-neighbour copy
// that turns each game pixel into a square of factor x factor pixels.
//
// The game always draws into one 320 x 240 surface; the desktop window (or
// the full screen) shows it through these, at flip time, converting its
// pixels to the display's format on the way where the two differ.
#pragma once

#include "ScreenSize.h"

#include <SDL.h>

namespace ScreenScaler {

constexpr int PictureWidth = ScreenWidth;
constexpr int PictureHeight = ScreenHeight;
constexpr int MinFactor = 1;
constexpr int MaxFactor = 8;
// Room a window needs around its picture on the desktop: the frame, the title
// bar and a panel.
constexpr int FrameRoomWidth = 32;
constexpr int FrameRoomHeight = 64;

// The largest factor (at most MaxFactor) whose picture fits in width x
// height; 0 when not even the unscaled picture fits.
int LargestFactor(int width, int height);
// The factor of a window on a desktop of that size: the largest that fits
// with room for the window frame, and 1 on a desktop too small even for that.
int WindowFactor(int desktopWidth, int desktopHeight);

// Copies source onto target with its top left corner at (x, y), every pixel
// as a factor x factor square. The two surfaces have the same pixel format of
// 2, 3 or 4 bytes, and the enlarged picture lies inside target.
void Scale(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y);
// The same for a 16-bit source and a target of another format (2, 3 or 4
// bytes a pixel): each source pixel becomes colours[pixel] (ColourTable) as
// its square is written.
void ScaleConverting(SDL_Surface* source, SDL_Surface* target, int factor, int x, int y,
                     const Uint32* colours);

} // namespace ScreenScaler
