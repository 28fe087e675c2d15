#include "MediaFiles.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

void Put(std::vector<char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Save(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(file.good()) << path;
}

} // namespace

void WriteBmp(const std::string& path, int bitsPerPixel, int width, int height,
              const std::function<Uint32(int x, int y)>& pixel)
{
    int bytesPerPixel = bitsPerPixel / 8;
    int stride = (width * bytesPerPixel + 3) / 4 * 4;
    int paletteSize = bitsPerPixel == 8 ? 256 * 4 : 0;
    int offset = 14 + 40 + paletteSize;
    int size = offset + stride * height;

    std::vector<char> out;
    out.push_back('B');
    out.push_back('M');
    Put(out, size, 4);
    Put(out, 0, 4);
    Put(out, offset, 4);
    Put(out, 40, 4);
    Put(out, width, 4);
    Put(out, height, 4);
    Put(out, 1, 2);
    Put(out, bitsPerPixel, 2);
    Put(out, 0, 4); // uncompressed
    Put(out, stride * height, 4);
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, bitsPerPixel == 8 ? 256 : 0, 4);
    Put(out, 0, 4);
    for (int i = 0; i < paletteSize / 4; ++i)
        Put(out, i | i << 8 | i << 16, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            Put(out, pixel(x, y), bytesPerPixel);
        for (int pad = width * bytesPerPixel; pad < stride; ++pad)
            out.push_back(0);
    }
    Save(path, out);
}

void WriteSolidBmp(const std::string& path, int width, int height, Uint32 rgb)
{
    WriteBmp(path, 24, width, height, [rgb](int, int) { return rgb; });
}

void WriteWav(const std::string& path, int milliseconds)
{
    const int rate = 22050;
    const int frames = rate * milliseconds / 1000;
    std::vector<char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put(out, 36 + frames * 4, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 2, 2);
    Put(out, rate, 4);
    Put(out, rate * 4, 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, frames * 4, 4);
    for (int i = 0; i < frames; ++i) {
        auto sample = static_cast<std::int16_t>(2000 * std::sin(i * 0.125));
        Put(out, static_cast<std::uint16_t>(sample), 2);
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    Save(path, out);
}

Uint32 ColorAt(SDL_Surface* surface, int x, int y)
{
    SDL_LockSurface(surface);
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                      x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    switch (surface->format->BytesPerPixel) {
    case 2: value = *reinterpret_cast<const Uint16*>(at); break;
    case 4: value = *reinterpret_cast<const Uint32*>(at); break;
    default: value = at[0] | at[1] << 8 | at[2] << 16;
    }
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return static_cast<Uint32>(r) << 16 | g << 8 | b;
}

Uint32 OnScreen(Uint32 rgb)
{
    SDL_Surface* screen = SDL_GetVideoSurface();
    Uint32 mapped = SDL_MapRGB(screen->format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    Uint8 r, g, b;
    SDL_GetRGB(mapped, screen->format, &r, &g, &b);
    return static_cast<Uint32>(r) << 16 | g << 8 | b;
}

void ScreenTest::SetUp()
{
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO)) << SDL_GetError();
    screen = SDL_SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(nullptr, screen) << SDL_GetError();
}

void ScreenTest::TearDown()
{
    SDL_Quit();
}

void ScreenTest::FillScreen(Uint32 rgb)
{
    SDL_FillRect(screen, nullptr,
                 SDL_MapRGB(screen->format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
}
