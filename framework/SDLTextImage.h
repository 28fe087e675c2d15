// A rendered text, kept for drawing again and again: the font's draws (through
// SDLTextCache) and SDLLabel hold their renderings as these.
//
// SDL_ttf renders a text on a surface as high as the font's line and as wide
// as its advance, with per-pixel alpha; most of it, above and below the
// letters, is fully transparent, and an alpha blit still visits every one of
// those pixels. A fully transparent pixel leaves the target as it is, so the
// image keeps only the rectangle of pixels that show, and where it lies: it
// draws exactly what a blit of the whole rendering draws, in a fraction of
// the time.
#pragma once

#include <SDL.h>

class SDLTextImage {
public:
    SDLTextImage() = default;
    // Takes over the rendering (null for none) and cuts it to what shows.
    explicit SDLTextImage(SDL_Surface* rendered);
    ~SDLTextImage();

    SDLTextImage(SDLTextImage&& other) noexcept;
    SDLTextImage& operator=(SDLTextImage&& other) noexcept;
    SDLTextImage(const SDLTextImage&) = delete;
    SDLTextImage& operator=(const SDLTextImage&) = delete;

    // Blits the text as the whole rendering with its top-left corner at
    // (x, y) would be; returns SDL_UpperBlit's result, or 0 and draws
    // nothing when there is no rendering.
    int Draw(SDL_Surface* target, int x, int y) const;
    bool Empty() const { return surface == nullptr; }
    // The surface drawn, for tests: the visible part of the rendering.
    const SDL_Surface* Surface() const { return surface; }

private:
    void Release();
    // Replaces surface by a copy of its visible rectangle, when it has an
    // alpha channel and some of it is fully transparent.
    void Trim();

    SDL_Surface* surface = nullptr;
    // Where surface lies in the whole rendering.
    int left = 0;
    int top = 0;
};
