#include "SDLFont.h"

#include <cstdio>

bool SDLFont::engineStarted = false;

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
    ready = false;
    loaded = false;

    font = path ? TTF_OpenFont(path, size) : nullptr;
    if (!font) {
        std::fprintf(stderr, "TrueType \"%s\" font not loaded", path ? path : "");
        return false;
    }
    ready = true;
    loaded = true;
    return true;
}

SDL_Surface* SDLFont::Render(const char* text)
{
    if (!ready || !text)
        return nullptr;
    SDL_Color white = {255, 255, 255, 0};
    return TTF_RenderText_Blended(font, text, white);
}

void SDLFont::DrawText(SDL_Surface* target, int x, int y, const char* text)
{
    if (!ready)
        return;
    SDL_Surface* rendered = Render(text);
    if (!rendered)
        return;
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_UpperBlit(rendered, nullptr, target, &at);
    SDL_FreeSurface(rendered);
}

void SDLFont::DrawInt(SDL_Surface* target, int x, int y, int value)
{
    char text[128];
    std::snprintf(text, sizeof text, "%d", value);
    DrawText(target, x, y, text);
}

void SDLFont::DrawFloat(SDL_Surface* target, int x, int y, float value)
{
    char text[128];
    std::snprintf(text, sizeof text, "%0.2f", static_cast<double>(value));
    DrawText(target, x, y, text);
}
