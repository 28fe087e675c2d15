// Helpers for the checks of the files the game and the editor ship: paths in
// the source tree, folder listings and decoded images.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

// A path in the source tree, e.g. SourcePath("editor/images/draw.png").
std::string SourcePath(const std::string& relative);
// A path below the source tree's data/ folder, e.g. DataPath("images/ball.png").
std::string DataPath(const std::string& relative);

// Names of the entries of a folder, sorted, without "." and "..".
std::vector<std::string> FolderEntries(const std::string& folder);
// Names of the sub-folders of a folder, sorted: for data/images/ the skins.
std::vector<std::string> SubFolders(const std::string& folder);

std::string ReadFile(const std::string& path);
bool IsRegularFile(const std::string& path);

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The image decoded by SDL_image, as the game loads it; null when it fails.
Surface LoadImage(const std::string& path);
// The pixel at (x, y) as 0xRRGGBB, whatever the surface's format.
Uint32 RgbAt(SDL_Surface* surface, int x, int y);
// The alpha of the pixel at (x, y): 255 on surfaces without alpha.
Uint8 AlphaAt(SDL_Surface* surface, int x, int y);
