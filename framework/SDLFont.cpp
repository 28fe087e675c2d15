#include "SDLFont.h"

#include "RegularFileRW.h"

#include <cstdio>
#include <string>

bool SDLFont::engineStarted = false;

namespace {

Uint32 BigEndian32(const unsigned char* bytes)
{
    return static_cast<Uint32>(bytes[0]) << 24 | static_cast<Uint32>(bytes[1]) << 16 |
           static_cast<Uint32>(bytes[2]) << 8 | bytes[3];
}

// FreeType opens a TrueType or OpenType file whose end is missing (a copy
// cut short) as long as its table directory is there; its glyphs then render
// as nothing and the text silently disappears. True when the stream holds
// such a font and one of its tables runs past the end of the file. Files of
// other formats and collections are left to SDL_ttf to judge. Leaves the
// stream at its start.
bool IsCutShort(SDL_RWops* stream)
{
    bool cut = false;
    unsigned char header[12];
    const long size = SDL_RWseek(stream, 0, RW_SEEK_END);
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    const Uint32 version =
        SDL_RWread(stream, header, sizeof header, 1) == 1 ? BigEndian32(header) : 0;
    // TrueType outlines (1.0 or "true") or OpenType with CFF outlines ("OTTO").
    if (size >= 0 && (version == 0x00010000 || version == 0x74727565 || version == 0x4F54544F)) {
        const int tables = header[4] << 8 | header[5];
        for (int i = 0; i < tables && !cut; ++i) {
            unsigned char record[16];
            if (SDL_RWread(stream, record, sizeof record, 1) != 1) {
                cut = true;
                break;
            }
            const Uint32 offset = BigEndian32(record + 8);
            const Uint32 length = BigEndian32(record + 12);
            cut = offset > static_cast<unsigned long>(size) ||
                  length > static_cast<unsigned long>(size) - offset;
        }
    }
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return cut;
}

// Opens the font from a regular file only: SDL_ttf's own open would wait for
// ever on a FIFO. Null, with the reason in problem, when it cannot.
TTF_Font* OpenFont(const char* path, int size, std::string& problem)
{
    SDL_RWops* stream = OpenRegularFileRW(path, problem);
    if (!stream)
        return nullptr;
    if (IsCutShort(stream)) {
        SDL_RWclose(stream);
        problem = "cut short";
        return nullptr;
    }
    // The font reads its glyphs from the stream as it needs them and closes
    // it with itself.
    TTF_Font* font = TTF_OpenFontRW(stream, 1, size);
    if (!font)
        problem = TTF_GetError();
    return font;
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

    std::string problem = "no file named";
    font = path ? OpenFont(path, size, problem) : nullptr;
    if (!font) {
        std::fprintf(stderr, "TrueType \"%s\" font not loaded (%s)\n", path ? path : "",
                     problem.c_str());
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

int SDLFont::Width(const char* text) const
{
    int width = 0;
    if (!ready || !text || TTF_SizeText(font, text, &width, nullptr) != 0)
        return 0;
    return width;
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
