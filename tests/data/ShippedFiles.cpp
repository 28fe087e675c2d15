/*
 * Turns paths relative to the source tree, taken from the TARVOLIN_SOURCE_DIR macro, into full
 * paths, lists folders and reads whole files. It also decodes images with SDL_image into Surface
 * handles that free them. PixelAt reads the raw pixel at any byte depth, and RgbAt and AlphaAt
 * turn it into colour and alpha through the surface's format.
 */
#include "ShippedFiles.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string SourcePath(const std::string& relative)
{
    return std::string(TARVOLIN_SOURCE_DIR) + "/" + relative;
}

std::string DataPath(const std::string& relative)
{
    return SourcePath("data/" + relative);
}

std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    // directory_iterator skips "." and ".." and throws when the folder cannot be opened; the sort
    // then gives the same order on any file system.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> SubFolders(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : FolderEntries(folder))
        if (fs::is_directory(folder + "/" + name))
            names.push_back(name);
    return names;
}

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened inserts nothing, so the result is an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool IsRegularFile(const std::string& path)
{
    return fs::is_regular_file(path);
}

Surface LoadImage(const std::string& path)
{
    return Surface(IMG_Load(path.c_str()));
}

namespace {

// The raw pixel value at (x, y), in the surface's own format.
Uint32 PixelAt(SDL_Surface* surface, int x, int y)
{
    // Locking keeps pixels valid on surfaces that need it; x and y must lie inside the surface.
    SDL_LockSurface(surface);
    const int bpp = surface->format->BytesPerPixel;
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bpp;
    Uint32 pixel = 0;
    switch (bpp) {
    case 1: pixel = *p; break;
    case 2: pixel = *reinterpret_cast<const Uint16*>(p); break;
    case 3:
        // Three-byte pixels are assembled from memory order: on little-endian machines the bytes
        // 0x11, 0x22, 0x33 give 0x332211.
        pixel = SDL_BYTEORDER == SDL_LIL_ENDIAN ? p[0] | p[1] << 8 | p[2] << 16
                                                : p[2] | p[1] << 8 | p[0] << 16;
        break;
    default: pixel = *reinterpret_cast<const Uint32*>(p); break;
    }
    SDL_UnlockSurface(surface);
    return pixel;
}

} // namespace

Uint32 RgbAt(SDL_Surface* surface, int x, int y)
{
    Uint8 r, g, b;
    SDL_GetRGB(PixelAt(surface, x, y), surface->format, &r, &g, &b);
    // For example, r 255, g 128 and b 0 pack to 0xFF8000.
    return Uint32(r) << 16 | Uint32(g) << 8 | b;
}

Uint8 AlphaAt(SDL_Surface* surface, int x, int y)
{
    Uint8 r, g, b, a;
    SDL_GetRGBA(PixelAt(surface, x, y), surface->format, &r, &g, &b, &a);
    return a;
}
