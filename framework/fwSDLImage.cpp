#include "fwSDLImage.h"

#include "RegularFile.h"
#include "RegularFileRW.h"
#include "SDLApp.h"
#include "fwLog.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>

Uint32 fwSDLImage::lastVersion = 0;

fwSDLImage::fwSDLImage() = default;

fwSDLImage::~fwSDLImage()
{
    Release();
}

void fwSDLImage::Hook(int) {}

bool fwSDLImage::LoadFromFile(const char* file)
{
    if (!file)
        return false;
    if (std::strcmp(file, path) == 0)
        return true;

    // Whatever happens below, the old picture is gone: forgetting its path
    // and mark makes a later load of it (or of a failed file) load afresh.
    Release();

    // A FIFO or a device in place of a picture is refused, not waited on.
    std::string problem;
    SDL_RWops* stream = OpenRegularFileRW(file, problem);
    if (!stream) {
        theLog.Write("fwSDLImage::LoadFromFile", FileProblem(file, problem).c_str());
        return false;
    }
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (!decoded) {
        theLog.Write("fwSDLImage::LoadFromFile", FileProblem(file, IMG_GetError()).c_str());
        return false;
    }
    // Converted to the format of the surface the game draws into: the
    // display's, unless the game draws into a picture of its own (the
    // desktop's window shows it in the display's format). SDL_DisplayFormat
    // crashes instead of failing when no video mode is set.
    SDL_Surface* converted = nullptr;
    const SDL_Surface* screen = SDLApp::Screen();
    if (!SDL_GetVideoSurface())
        SDL_SetError("No video mode has been set");
    else if (screen && screen != SDL_GetVideoSurface())
        converted = SDL_ConvertSurface(
            decoded, screen->format,
            SDL_SWSURFACE | (decoded->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA | SDL_RLEACCELOK)));
    else
        converted = SDL_DisplayFormat(decoded);
    if (!converted) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        SDL_FreeSurface(decoded);
        return false;
    }

    source = decoded;
    display = converted;
    SDL_LockSurface(source);
    Changed();
    loaded = true;
    std::snprintf(path, sizeof path, "%s", file);
    return true;
}

bool fwSDLImage::LoadFromDirectory(const char* dir, const char* file)
{
    if (!dir || !file)
        return false;
    char joined[PathSize];
    std::snprintf(joined, sizeof joined, "%s/%s", dir, file);
    return LoadFromFile(joined);
}

int fwSDLImage::Width() const
{
    return display ? display->w : 0;
}

int fwSDLImage::Height() const
{
    return display ? display->h : 0;
}

int fwSDLImage::SetColorKey(int r, int g, int b)
{
    if (!display)
        return -1;
    Uint32 key = SDL_MapRGB(display->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                            static_cast<Uint8>(b));
    Changed();
    return SDL_SetColorKey(display, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
}

bool fwSDLImage::Opaque() const
{
    if (!display || (display->flags & SDL_SRCCOLORKEY))
        return false;
    // SDL blends only when the alpha flag comes with a pixel alpha channel or
    // a surface alpha below opaque.
    return !(display->flags & SDL_SRCALPHA) ||
           (display->format->Amask == 0 && display->format->alpha == SDL_ALPHA_OPAQUE);
}

void fwSDLImage::Changed()
{
    version = ++lastVersion;
}

Uint32 fwSDLImage::GetPixel(int x, int y) const
{
    if (!source || x < 0 || y < 0 || x >= source->w || y >= source->h)
        return 0;
    int bytes = source->format->BytesPerPixel;
    const Uint8* at = static_cast<const Uint8*>(source->pixels) + y * source->pitch + x * bytes;
    switch (bytes) {
    case 1: return at[0];
    case 2: {
        Uint16 value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case 3: return at[0] | at[1] << 8 | at[2] << 16;
    case 4: {
        Uint32 value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    default: return 0;
    }
}

SDL_Rect fwSDLImage::Bounds() const
{
    return BoundsAt(0, 0);
}

SDL_Rect fwSDLImage::BoundsAt(int x, int y) const
{
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(x);
    rect.y = static_cast<Sint16>(y);
    rect.w = static_cast<Uint16>(Width());
    rect.h = static_cast<Uint16>(Height());
    return rect;
}

void fwSDLImage::Draw(SDL_Surface* target, SDL_Rect at)
{
    if (!display || CopyWhole(target, at.x, at.y))
        return;
    // SDL writes the clipped rectangle back into the destination.
    SDL_Rect destination = at;
    if (SDL_UpperBlit(display, nullptr, target, &destination) == -1)
        theLog.Write("SDLImage::Draw", SDL_GetError());
}

void fwSDLImage::Draw(SDL_Surface* target, int x, int y, int w, int h)
{
    SDL_Rect at;
    at.x = static_cast<Sint16>(x);
    at.y = static_cast<Sint16>(y);
    at.w = static_cast<Uint16>(w);
    at.h = static_cast<Uint16>(h);
    Draw(target, at);
}

void fwSDLImage::Draw(SDL_Surface* target, int x, int y)
{
    Draw(target, x, y, Width(), Height());
}

// SDL's blit machinery (clipping, checking the mapping, choosing and setting
// up a blitter) costs several times the copy itself for the small images the
// play field draws by the hundred each frame. An image in memory, without
// colour key or alpha, in the target's own pixel format and wholly inside its
// clip rectangle is exactly what SDL copies row by row, locking a target that
// needs it; that case is copied here. Everything else, an image in video
// memory (which SDL may blit in hardware) and locked surfaces (which SDL
// refuses with an error) included, is left to SDL.
bool fwSDLImage::CopyWhole(SDL_Surface* target, int x, int y)
{
    if (!target || display->locked || target->locked ||
        (display->flags & (SDL_HWSURFACE | SDL_RLEACCEL)) || !Opaque())
        return false;
    const SDL_PixelFormat* from = display->format;
    const SDL_PixelFormat* to = target->format;
    if (from->BytesPerPixel < 2 || from->BitsPerPixel != to->BitsPerPixel ||
        from->Rmask != to->Rmask || from->Gmask != to->Gmask || from->Bmask != to->Bmask ||
        from->Amask != to->Amask)
        return false;
    const SDL_Rect& clip = target->clip_rect;
    if (x < clip.x || y < clip.y || x + display->w > clip.x + clip.w ||
        y + display->h > clip.y + clip.h)
        return false;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) < 0)
        return false;

    // Taken into locals: the copies could alias the surfaces' fields.
    const int rows = display->h;
    const size_t rowBytes = static_cast<size_t>(display->w) * from->BytesPerPixel;
    const int sourcePitch = display->pitch;
    const int targetPitch = target->pitch;
    const Uint8* source = static_cast<const Uint8*>(display->pixels);
    Uint8* destination =
        static_cast<Uint8*>(target->pixels) + y * targetPitch + x * to->BytesPerPixel;
    for (int row = 0; row < rows; ++row) {
        std::memcpy(destination, source, rowBytes);
        source += sourcePitch;
        destination += targetPitch;
    }
    if (SDL_MUSTLOCK(target))
        SDL_UnlockSurface(target);
    return true;
}

// SDL turns a keyed picture into runs at its first blit onto a surface:
// about 0.6 M instructions for the effects' debris sheet, 0.2 M for the
// power-ups' sheet, in the frame that first draws it otherwise. Blitting one
// of the picture's see-through pixels onto the game's screen does it now and
// leaves the screen as it was.
void fwSDLImage::PrepareBlits()
{
    SDL_Surface* screen = SDLApp::Screen();
    SDL_Surface* sheet = display;
    if (!screen || !sheet || !(sheet->flags & SDL_SRCCOLORKEY) ||
        (sheet->format->BytesPerPixel != 2 && sheet->format->BytesPerPixel != 4) ||
        SDL_LockSurface(sheet) < 0)
        return;
    const int bytes = sheet->format->BytesPerPixel;
    int found = -1;
    for (int i = 0; i < sheet->w * sheet->h && found < 0; ++i) {
        const Uint8* at = static_cast<const Uint8*>(sheet->pixels) +
                          (i / sheet->w) * sheet->pitch + (i % sheet->w) * bytes;
        Uint32 value = 0;
        if (bytes == 2) {
            Uint16 half;
            std::memcpy(&half, at, 2);
            value = half;
        } else {
            std::memcpy(&value, at, 4);
        }
        if (value == sheet->format->colorkey)
            found = i;
    }
    SDL_UnlockSurface(sheet);
    if (found < 0)
        return;
    SDL_Rect from{static_cast<Sint16>(found % sheet->w), static_cast<Sint16>(found / sheet->w), 1,
                  1};
    SDL_Rect to{0, 0, 0, 0};
    SDL_BlitSurface(sheet, &from, screen, &to);
}

void fwSDLImage::Release()
{
    if (source) {
        SDL_UnlockSurface(source);
        SDL_FreeSurface(source);
        source = nullptr;
    }
    if (display) {
        SDL_FreeSurface(display);
        display = nullptr;
        Changed();
    }
    path[0] = '\0';
    loaded = false;
}
