// The short pictures that play leaves behind: the debris of a broken brick,
// the flash of a damaged one, the glow of a caught power-up and the burst of
// a lost ball. Each is a row of frames on a sheet of the skin, drawn with
// black as the see-through colour, a few Steps per frame, and gone once its
// last frame has shown; so an effect lives a fixed number of Steps, between
// 0.2 and 0.5 seconds of play. A skin without a sheet shows no such effect.
#pragma once

#include "fwSDLImage.h"

#include <SDL.h>

#include <memory>
#include <vector>

class PlayEffects {
public:
    enum Kind { Break, Damage, Catch, Lost, KindCount };

    // A sheet: its file in the skin folder, the frames of each row from left
    // to right, their size, and the Steps each frame shows.
    struct Sheet {
        const char* file;
        int frames;
        int width;
        int height;
        int stepsPerFrame;
    };
    static const Sheet& SheetOf(Kind kind);
    // The Steps an effect of that kind lives.
    static int Lifetime(Kind kind);
    // More effects at once than a screen of bricks breaking needs; the oldest
    // gives way to a new one.
    static constexpr int MostEffects = 64;

    // Loads the sheets the skin folder has; a missing sheet only leaves its
    // effects out, a broken one also writes a log line.
    void Load(const char* folder);
    // An effect of row `row` of the kind's sheet, its top-left corner at (x, y).
    void Start(Kind kind, int row, int x, int y);
    // Ages every effect by one Step and drops those that have ended.
    void Step();
    void Paint(SDL_Surface* screen);
    void Clear();

    int Count() const { return static_cast<int>(effects.size()); }
    // The Steps the effect at that index has lived.
    int AgeAt(int index) const { return effects[index].age; }
    Kind KindAt(int index) const { return effects[index].kind; }

private:
    struct Effect {
        Kind kind;
        int row;
        int x;
        int y;
        int age;
    };

    // Null where the skin has no sheet of that kind.
    std::unique_ptr<fwSDLImage> sheets[KindCount];
    std::vector<Effect> effects;
};
