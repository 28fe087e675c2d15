/*
 * Writes small PNG, BMP and WAV files byte by byte for tests, and reads colours back from SDL
 * surfaces. Each PNG is built from chunks that carry a big-endian length and a CRC-32. Its pixel
 * rows are wrapped in a zlib stream of stored deflate blocks, so no compression library is needed.
 * BMP and WAV fields are little-endian and go through Put. ScreenTest gives each test a fresh 320
 * x 240, 16-bit screen, and OnScreen and ColorAt let tests compare colours after the screen format
 * has reduced them.
 */
#include "MediaFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <utility>
#include <vector>

namespace {

void Put(std::vector<char>& out, std::uint32_t value, int bytes)
{
    // Little-endian, low byte first: 0x1234 in 2 bytes gives 0x34 and then 0x12.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Save(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A fatal assertion here fails the test and returns from Save only, not from its caller.
    ASSERT_TRUE(file.good()) << path;
}

void PutBigEndian(std::vector<char>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::uint32_t Crc32(const char* data, std::size_t size)
{
    // The bitwise CRC-32 that PNG uses; 0u - (crc & 1) is all ones when the low bit is set and 0
    // otherwise, so the polynomial is XORed in only then.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint8_t>(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutChunk(std::vector<char>& out, const char* type, const std::vector<char>& data)
{
    // The length counts the data only, while the CRC covers the type and the data but not the
    // length.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::vector<char> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

// The rows (each led by filter 0) as a zlib stream of stored, uncompressed
// deflate blocks: no compressor needed.
std::vector<char> StoredZlib(const std::vector<char>& raw)
{
    // The two zlib header bytes.
    std::vector<char> out = {0x78, 0x01};
    std::size_t at = 0;
    // A do-while loop, so an empty input still yields one final, empty block.
    do {
        // Stored blocks hold at most 65535 bytes, so 70000 bytes become one block of 65535 and a
        // final one of 4465.
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        // The block header byte: 1 marks the last block and 0 the others, and both mean stored.
        out.push_back(at + length == raw.size() ? 1 : 0);
        Put(out, static_cast<std::uint32_t>(length), 2);
        // LEN is followed by its ones' complement, NLEN, as deflate requires.
        Put(out, static_cast<std::uint32_t>(~length & 0xFFFF), 2);
        out.insert(out.end(), raw.begin() + static_cast<long>(at),
                   raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed rows, written big-endian after the blocks.
    std::uint32_t a = 1, b = 0;
    for (char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, b << 16 | a);
    return out;
}

// A PNG of the given colour type (3 palette, 6 RGBA) at 8 bits a sample.
void SavePng(const std::string& path, int width, int height, int colorType,
             const std::vector<std::pair<const char*, std::vector<char>>>& extraChunks,
             const std::vector<char>& raw)
{
    std::vector<char> out = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    std::vector<char> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // Bit depth 8 and the colour type, then the compression, filter and interlace methods, all 0.
    header.insert(header.end(), {8, static_cast<char>(colorType), 0, 0, 0});
    PutChunk(out, "IHDR", header);
    // Extra chunks such as PLTE and tRNS go between IHDR and IDAT, where PNG expects them.
    for (const auto& [type, data] : extraChunks)
        PutChunk(out, type, data);
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", {});
    Save(path, out);
}

} // namespace

void WritePalettePng(const std::string& path, int width, int height,
                     const std::vector<Uint32>& palette, int transparent,
                     const std::function<Uint8(int x, int y)>& pixel)
{
    std::vector<char> colours;
    for (Uint32 rgb : palette)
        colours.insert(colours.end(), {static_cast<char>(rgb >> 16), static_cast<char>(rgb >> 8),
                                       static_cast<char>(rgb)});
    std::vector<std::pair<const char*, std::vector<char>>> chunks = {{"PLTE", colours}};
    if (transparent >= 0) {
        // Every index up to transparent is opaque except transparent itself, so transparent 2
        // gives ff ff 00; indexes past the table stay opaque.
        std::vector<char> alpha(static_cast<std::size_t>(transparent) + 1, '\xff');
        alpha.back() = 0;
        chunks.emplace_back("tRNS", alpha);
    }
    std::vector<char> raw;
    for (int y = 0; y < height; ++y) {
        // Filter type 0 leads each row, followed by one palette index per pixel.
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            raw.push_back(static_cast<char>(pixel(x, y)));
    }
    SavePng(path, width, height, 3, chunks, raw);
}

void WriteRgbaPng(const std::string& path, int width, int height,
                  const std::function<Uint32(int x, int y)>& pixel)
{
    std::vector<char> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Uint32 argb = pixel(x, y);
            // The pixel is 0xAARRGGBB and is stored as R, G, B, A.
            raw.insert(raw.end(), {static_cast<char>(argb >> 16), static_cast<char>(argb >> 8),
                                   static_cast<char>(argb), static_cast<char>(argb >> 24)});
        }
    }
    SavePng(path, width, height, 6, {}, raw);
}

void WriteBmp(const std::string& path, int bitsPerPixel, int width, int height,
              const std::function<Uint32(int x, int y)>& pixel)
{
    int bytesPerPixel = bitsPerPixel / 8;
    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits take 15 bytes, giving a stride of
    // 16.
    int stride = (width * bytesPerPixel + 3) / 4 * 4;
    int paletteSize = bitsPerPixel == 8 ? 256 * 4 : 0;
    // A 14-byte file header and a 40-byte info header come first, followed by 256 four-byte
    // entries for 8-bit images.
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
    // The horizontal and vertical resolution fields.
    Put(out, 2835, 4);
    Put(out, 2835, 4);
    Put(out, bitsPerPixel == 8 ? 256 : 0, 4);
    Put(out, 0, 4);
    for (int i = 0; i < paletteSize / 4; ++i)
        Put(out, i | i << 8 | i << 16, 4);
    // BMP stores rows bottom-up, so the last row is written first.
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
    // 22050 Hz, 16-bit stereo: 100 ms gives 2205 frames of 4 bytes each, 8820 data bytes and a
    // RIFF size of 36 + 8820.
    const int frames = rate * milliseconds / 1000;
    std::vector<char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put(out, 36 + frames * 4, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, 1, 2); // PCM
    Put(out, 2, 2);
    Put(out, rate, 4);
    // A byte rate of four bytes a frame, then a block align of 4 and 16 bits a sample.
    Put(out, rate * 4, 4);
    Put(out, 4, 2);
    Put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, frames * 4, 4);
    for (int i = 0; i < frames; ++i) {
        // A sine of amplitude 2000, with the same sample on both channels.
        auto sample = static_cast<std::int16_t>(2000 * std::sin(i * 0.125));
        Put(out, static_cast<std::uint16_t>(sample), 2);
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    Save(path, out);
}

Uint32 ColorAt(SDL_Surface* surface, int x, int y)
{
    // Locked around the read, since SDL may require a lock before pixels can be read.
    SDL_LockSurface(surface);
    const Uint8* at = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                      x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    switch (surface->format->BytesPerPixel) {
    case 2: value = *reinterpret_cast<const Uint16*>(at); break;
    case 4: value = *reinterpret_cast<const Uint32*>(at); break;
    // 3-byte pixels are assembled low byte first.
    default: value = at[0] | at[1] << 8 | at[2] << 16;
    }
    SDL_UnlockSurface(surface);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    // The surface's format turns the raw value into 0xRRGGBB.
    return static_cast<Uint32>(r) << 16 | g << 8 | b;
}

Uint32 OnScreen(Uint32 rgb)
{
    SDL_Surface* screen = SDL_GetVideoSurface();
    // Round-trips the colour through the screen's format, giving the colour the screen will
    // actually hold; in 16 bits the low bits of each channel are lost.
    Uint32 mapped = SDL_MapRGB(screen->format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    Uint8 r, g, b;
    SDL_GetRGB(mapped, screen->format, &r, &g, &b);
    return static_cast<Uint32>(r) << 16 | g << 8 | b;
}

void ScreenTest::SetUp()
{
    // Fatal when SDL cannot start, so the test body does not run without a screen.
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO)) << SDL_GetError();
    screen = SDL_SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(nullptr, screen) << SDL_GetError();
}

void ScreenTest::TearDown()
{
    // Each test shuts SDL down, so the next one starts with a fresh screen.
    SDL_Quit();
}

void ScreenTest::FillScreen(Uint32 rgb)
{
    SDL_FillRect(screen, nullptr,
                 SDL_MapRGB(screen->format, rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF));
}
