// A rendered text, kept for drawing again and again: the font's draws (through
// SDLTextCache and SDLDigits) and SDLLabel hold their renderings as these.
//
// SDL_ttf renders a text on a surface as high as the font's line and as wide
// as its advance, with per-pixel alpha; most of it, above and below the
// letters, is fully transparent, and an alpha blit still visits every one of
// those pixels. A fully transparent pixel leaves the target as it is, so the
// image keeps only the rectangle of pixels that show, and where it lies.
//
// Blending anti-aliased text costs several instructions a pixel, and the
// game draws the same texts on the same place over the same pixels frame
// after frame (the menus, the HUD's captions). So the image also keeps what
// its last few blits found under the text and what they left there: when the
// target holds exactly those pixels again, the blit's result is copied in,
// which is what SDL's blit would make of them, pixel for pixel, over any
// background. A target with other pixels under the text gets SDL's blit.
#pragma once

#include <SDL.h>

#include <vector>

class SDLTextImage {
public:
    // How many different backgrounds' results an image keeps unless told
    // otherwise: a text drawn in a few places keeps one for each.
    static constexpr int KeptResults = 4;

    SDLTextImage() = default;
    // Takes over the rendering (null for none) and cuts it to what shows.
    // keep: how many results to keep at most.
    explicit SDLTextImage(SDL_Surface* rendered, int keep = KeptResults);
    ~SDLTextImage();

    SDLTextImage(SDLTextImage&& other) noexcept;
    SDLTextImage& operator=(SDLTextImage&& other) noexcept;
    SDLTextImage(const SDLTextImage&) = delete;
    SDLTextImage& operator=(const SDLTextImage&) = delete;

    // Draws the text as a blit of the whole rendering with its top-left
    // corner at (x, y) would; returns SDL_UpperBlit's result (0 when a kept
    // result was copied), or 0 and draws nothing when there is no rendering.
    int Draw(SDL_Surface* target, int x, int y);
    bool Empty() const { return surface == nullptr; }
    // The surface drawn, for tests: the visible part of the rendering.
    const SDL_Surface* Surface() const { return surface; }
    // Where the visible part lies in the whole rendering.
    int Left() const { return left; }
    int Top() const { return top; }
    // Results kept so far, for tests.
    int KeptCount() const { return static_cast<int>(kept.size()); }

private:
    // One blit's outcome: the part of the image it drew (after clipping),
    // the target's pixel format, and the target's pixels under that part
    // before and after, row after row.
    struct Result {
        SDL_Rect part;
        Uint8 bitsPerPixel;
        Uint32 rmask, gmask, bmask, amask;
        std::vector<Uint8> before;
        std::vector<Uint8> after;
    };
    // Where a draw lands on the target: the target rectangle and the part of
    // the image, both clipped to the target's clip rectangle.
    struct Placement {
        SDL_Rect at;
        SDL_Rect part;
    };

    void Release();
    // Replaces surface by a copy of its visible rectangle, when it has an
    // alpha channel and some of it is fully transparent.
    void Trim();
    // False when the target is one whose blits are left to SDL alone.
    bool Place(const SDL_Surface* target, int x, int y, Placement& place) const;
    // The kept result for these pixels under the text, moved to the front;
    // null when there is none. A text drawn in several places each frame
    // needs the result used longest ago next, so the search starts there.
    Result* Find(const SDL_Surface* target, const Placement& place);
    // Blits and keeps the result in front of the others.
    int BlitAndKeep(SDL_Surface* target, int x, int y, const Placement& place);

    SDL_Surface* surface = nullptr;
    int left = 0;
    int top = 0;
    // Most recently used first.
    std::vector<Result> kept;
    int keepAtMost = KeptResults;
};
