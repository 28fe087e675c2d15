#include "SDLLabel.h"

#include "SDLFont.h"

SDLLabel::SDLLabel() = default;

SDLLabel::~SDLLabel()
{
    Release();
}

void SDLLabel::SetText(SDLFont* font, const char* text)
{
    Release();
    if (font)
        textSurface = font->Render(text);
}

int SDLLabel::Draw(SDL_Surface* target, int x, int y)
{
    if (!textSurface)
        return 0;
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    return SDL_UpperBlit(textSurface, nullptr, target, &at);
}

void SDLLabel::Release()
{
    if (textSurface) {
        SDL_FreeSurface(textSurface);
        textSurface = nullptr;
    }
}
