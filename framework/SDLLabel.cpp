/*
 * Keeps one rendering from SDLFont::Render and blits it; SetText drops the old one before
 * rendering anew.
 */
#include "SDLLabel.h"

#include "SDLFont.h"

SDLLabel::SDLLabel() = default;

SDLLabel::~SDLLabel() = default;

void SDLLabel::SetText(SDLFont* font, const char* newText)
{
    text = SDLTextImage();
    if (font)
        text = SDLTextImage(font->Render(newText));
}

int SDLLabel::Draw(SDL_Surface* target, int x, int y)
{
    return text.Draw(target, x, y);
}
