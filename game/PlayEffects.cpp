/*
 * Loads a skin's effect sheets and keeps a capped list of running effects. Start adds an effect
 * only for a kind whose sheet loaded, Step ages each one a frame and drops it at its lifetime, and
 * Paint cuts the frame for its age and row from the sheet. Load clears the list before replacing
 * sheets, so no effect outlives the sheet Paint reads.
 */
#include "PlayEffects.h"

#include <sys/stat.h>

#include <cstdio>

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
    // Steps an effect shows: frames times steps per frame, e.g. debris 6 × 3 = 18.
    return Sheets[kind].frames * Sheets[kind].stepsPerFrame;
}

void PlayEffects::Load(const char* folder)
{
    effects.clear();
    for (int kind = 0; kind < KindCount; ++kind) {
        char path[512];
        std::snprintf(path, sizeof path, "%s/%s", folder, Sheets[kind].file);
        // Reset first, so a sheet from the previous skin never stays when this skin's is missing
        // or fails to load.
        sheets[kind].reset();
        if (!IsFile(path))
            continue;
        auto sheet = std::make_unique<fwSDLImage>();
        if (!sheet->LoadFromFile(path))
            continue;
        sheet->SetColorKey(0, 0, 0);
        sheet->PrepareBlits();
        sheets[kind] = std::move(sheet);
    }
}

void PlayEffects::Start(Kind kind, int row, int x, int y)
{
    if (!sheets[kind])
        return;
    // At MostEffects the oldest, at the front, gives way.
    if (Count() >= MostEffects)
        effects.erase(effects.begin());
    effects.push_back(Effect{.kind = kind, .row = row, .x = x, .y = y, .age = 0});
}

void PlayEffects::Step()
{
    // Age rises before the test, so an effect is removed in the Step that brings its age to
    // Lifetime; ages 0 to Lifetime - 1 remain paintable.
    std::erase_if(effects, [](Effect& effect) { return ++effect.age >= Lifetime(effect.kind); });
}

void PlayEffects::Paint(SDL_Surface* screen)
{
    for (const Effect& effect : effects) {
        const Sheet& sheet = Sheets[effect.kind];
        SDL_Surface* surface = sheets[effect.kind]->DisplaySurface();
        // The frame column is age / stepsPerFrame: debris at age 7 shows frame 2, x = 64.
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
