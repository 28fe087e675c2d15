#include "SDLFont.h"

#include <cstdio>

bool SDLFont::engineStarted = false;

namespace {

Uint32 BigEndian32(const unsigned char* bytes)
{
    return static_cast<Uint32>(bytes[0]) << 24 | static_cast<Uint32>(bytes[1]) << 16 |
           static_cast<Uint32>(bytes[2]) << 8 | bytes[3];
}

// FreeType opens a TrueType or OpenType file whose end is missing (a copy
// cut short) as long as its table directory is there; its glyphs then render
// as nothing and the text silently disappears. True when the file is such a
// font and one of its tables runs past the end of the file. Files of other
// formats, collections and unreadable files are left to SDL_ttf to judge.
bool IsCutShort(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    bool cut = false;
    unsigned char header[12];
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    std::rewind(file);
    const Uint32 version =
        std::fread(header, 1, sizeof header, file) == sizeof header ? BigEndian32(header) : 0;
    // TrueType outlines (1.0 or "true") or OpenType with CFF outlines ("OTTO").
    if (size >= 0 && (version == 0x00010000 || version == 0x74727565 || version == 0x4F54544F)) {
        const int tables = header[4] << 8 | header[5];
        for (int i = 0; i < tables && !cut; ++i) {
            unsigned char record[16];
            if (std::fread(record, 1, sizeof record, file) != sizeof record) {
                cut = true;
                break;
            }
            const Uint32 offset = BigEndian32(record + 8);
            const Uint32 length = BigEndian32(record + 12);
            cut = offset > static_cast<unsigned long>(size) ||
                  length > static_cast<unsigned long>(size) - offset;
        }
    }
    std::fclose(file);
    return cut;
}

} // namespace

SDLFont::SDLFont() = default;

SDLFont::~SDLFont()
{
    // Once the engine is shut down its fonts are gone with it.
    if (font && TTF_WasInit())
        TTF_CloseFont(font);
}

void SDLFont::Hook(const void*) {}

bool SDLFont::Open(const char* path, int size)
{
    if (!engineStarted) {
        TTF_Init();
        engineStarted = true;
    }
    if (font && TTF_WasInit())
        TTF_CloseFont(font);
    font = nullptr;
    rendered.Clear();
    digits.Clear();
    tallest = 0;
    ready = false;
    loaded = false;

    font = path && !IsCutShort(path) ? TTF_OpenFont(path, size) : nullptr;
    if (!font) {
        std::fprintf(stderr, "TrueType \"%s\" font not loaded", path ? path : "");
        return false;
    }
    ready = true;
    loaded = true;
    digits.Prepare(*this);
    return true;
}

SDL_Surface* SDLFont::Render(const char* text)
{
    if (!ready || !text)
        return nullptr;
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* surface = TTF_RenderText_Blended(font, text, white);
    if (surface && surface->h > tallest)
        tallest = surface->h;
    return surface;
}

void SDLFont::DrawText(SDL_Surface* target, int x, int y, const char* text)
{
    if (!ready || !text)
        return;
    if (digits.Draws(text)) {
        digits.Draw(target, x, y, text);
        return;
    }
    SDLTextImage* image = rendered.Find(text);
    if (!image) {
        SDL_Surface* surface = Render(text);
        if (!surface)
            return;
        image = &rendered.Keep(text, surface);
    }
    image->Draw(target, x, y);
}

// The text "%d" makes, without snprintf's cost: the HUD draws seven numbers
// a frame.
void SDLFont::DrawInt(SDL_Surface* target, int x, int y, int value)
{
    char text[16];
    char* first = text + sizeof text;
    *--first = '\0';
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        *--first = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    DrawText(target, x, y, first);
}

void SDLFont::DrawFloat(SDL_Surface* target, int x, int y, float value)
{
    char text[128];
    std::snprintf(text, sizeof text, "%0.2f", static_cast<double>(value));
    DrawText(target, x, y, text);
}
