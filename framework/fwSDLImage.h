// A picture: an image file decoded once through SDL_image and converted to the
// pixel format of the screen the game draws into, for fast drawing.
//
// Menus, the loading screen and the play field draw images whole; sprites
// (fwSDLSprite) draw cells of them. The decoded source surface is kept as
// well, locked, so that GetPixel can read the file's own pixel values.
// Conversion drops any alpha channel: transparency comes only from a colour
// key. An image without surfaces (never loaded, or after a failed load) draws
// nothing and reports a size of 0.
#pragma once

#include "fwObject.h"

#include <SDL.h>

class fwSDLImage : public fwObject {
public:
    fwSDLImage();
    ~fwSDLImage() override;

    fwSDLImage(const fwSDLImage&) = delete;
    fwSDLImage& operator=(const fwSDLImage&) = delete;

    virtual void Hook(int);
    // Loads the file, unless it is the one already loaded (then true at once).
    virtual bool LoadFromFile(const char* path);
    // Loads dir + "/" + file, cut to 511 characters.
    virtual bool LoadFromDirectory(const char* dir, const char* file);
    virtual int Width() const;
    virtual int Height() const;
    // Makes the colour (each component cut to 8 bits) transparent when drawn.
    // Returns SDL_SetColorKey's result, -1 when nothing is loaded.
    virtual int SetColorKey(int r, int g, int b);
    // The raw value of the source pixel at column x, row y; 0 outside the
    // image or when nothing is loaded.
    virtual Uint32 GetPixel(int x, int y) const;
    virtual SDL_Rect Bounds() const;
    virtual SDL_Rect BoundsAt(int x, int y) const;
    // Blits the whole image with its top-left corner at (at.x, at.y).
    virtual void Draw(SDL_Surface* target, SDL_Rect at);
    virtual void Draw(SDL_Surface* target, int x, int y, int w, int h);
    virtual void Draw(SDL_Surface* target, int x, int y);

    // Readies SDL's blits of an image with a colour key onto the game's
    // screen, as when the media load, so that its first draw does not pay
    // for it. Leaves the screen as it was.
    void PrepareBlits();

    // The converted surface that draws use; null when nothing is loaded.
    SDL_Surface* DisplaySurface() const { return display; }
    // A number that changes whenever what the image draws changes (a load,
    // a release, a colour key), and that no other image has had: a copy
    // made of the image is current while the number is the same. The
    // surface's address alone is no such mark: a change may keep it, and a
    // new surface may reuse a freed one's.
    Uint32 Version() const { return version; }
    // True when a draw covers every pixel of the image's area: it has no
    // colour key and blends no alpha.
    bool Opaque() const;
    // The stored path: empty when nothing is loaded.
    const char* Path() const { return path; }

    static constexpr int PathSize = 512;

private:
    void Release();
    // Draws the image as a plain row-by-row copy when SDL's blit would do
    // nothing else; false (nothing drawn) when SDL has to blit it.
    bool CopyWhole(SDL_Surface* target, int x, int y);

    // Gives the image a version no image has had.
    void Changed();

    SDL_Surface* source = nullptr;
    SDL_Surface* display = nullptr;
    char path[PathSize] = {};
    Uint32 version = 0;

    static Uint32 lastVersion;
};
