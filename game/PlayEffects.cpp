#include "PlayEffects.h"

#include "SDLApp.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

namespace {

// The sheets the media tool makes for every skin. At 16 ms a Step: debris
// 0.29 s, a flash 0.26 s, a catch 0.29 s, a lost ball 0.38 s.
constexpr PlayEffects::Sheet Sheets[PlayEffects::KindCount] = {
    {.file = "breakfx.png", .frames = 6, .width = 32, .height = 20, .stepsPerFrame = 3},
    {.file = "hitfx.png", .frames = 4, .width = 16, .height = 10, .stepsPerFrame = 4},
    {.file = "catchfx.png", .frames = 6, .width = 48, .height = 16, .stepsPerFrame = 3},
    {.file = "lostfx.png", .frames = 6, .width = 32, .height = 32, .stepsPerFrame = 4},
};

bool IsFile(const char* path)
{
    struct stat info {};
    return stat(path, &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

const PlayEffects::Sheet& PlayEffects::SheetOf(Kind kind)
{
    return Sheets[kind];
}

int PlayEffects::Lifetime(Kind kind)
{
    return Sheets[kind].frames * Sheets[kind].stepsPerFrame;
}

// SDL turns a keyed picture into runs at its first blit onto a surface:
// about 0.6 M instructions for the debris sheet, a few frames' worth in the
// frame of the first broken brick. Blitting one of the sheet's see-through
// pixels onto the game's screen does it now and leaves the screen as it was.
void PlayEffects::PrepareBlits(SDL_Surface* sheet)
{
    SDL_Surface* screen = SDLApp::Screen();
    if (!screen || !sheet || (sheet->format->BytesPerPixel != 2 && sheet->format->BytesPerPixel != 4) ||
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

void PlayEffects::Load(const char* folder)
{
    effects.clear();
    for (int kind = 0; kind < KindCount; ++kind) {
        char path[512];
        std::snprintf(path, sizeof path, "%s/%s", folder, Sheets[kind].file);
        sheets[kind].reset();
        if (!IsFile(path))
            continue;
        auto sheet = std::make_unique<fwSDLImage>();
        if (!sheet->LoadFromFile(path))
            continue;
        sheet->SetColorKey(0, 0, 0);
        PrepareBlits(sheet->DisplaySurface());
        sheets[kind] = std::move(sheet);
    }
}

void PlayEffects::Start(Kind kind, int row, int x, int y)
{
    if (!sheets[kind])
        return;
    if (Count() >= MostEffects)
        effects.erase(effects.begin());
    effects.push_back(Effect{.kind = kind, .row = row, .x = x, .y = y, .age = 0});
}

void PlayEffects::Step()
{
    std::erase_if(effects, [](Effect& effect) { return ++effect.age >= Lifetime(effect.kind); });
}

void PlayEffects::Paint(SDL_Surface* screen)
{
    for (const Effect& effect : effects) {
        const Sheet& sheet = Sheets[effect.kind];
        SDL_Surface* surface = sheets[effect.kind]->DisplaySurface();
        SDL_Rect from{static_cast<Sint16>(effect.age / sheet.stepsPerFrame * sheet.width),
                      static_cast<Sint16>(effect.row * sheet.height),
                      static_cast<Uint16>(sheet.width), static_cast<Uint16>(sheet.height)};
        // A row beyond the sheet's (a shorter sheet than the media tool's)
        // shows nothing rather than another row's pixels.
        if (from.x + sheet.width > surface->w || from.y + sheet.height > surface->h)
            continue;
        SDL_Rect to{static_cast<Sint16>(effect.x), static_cast<Sint16>(effect.y), 0, 0};
        SDL_BlitSurface(surface, &from, screen, &to);
    }
}

void PlayEffects::Clear()
{
    effects.clear();
}
