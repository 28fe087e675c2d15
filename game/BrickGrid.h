// Which bricks of the play field's table lie where: the screen is cut into
// cells of 16 x 10 pixels (a level's brick cells), and each cell knows the
// slots whose bricks touch it. Step's brick stage asks which slots a ball's
// or a shot's rectangle can touch, instead of testing every slot against
// every ball and shot, and visits them in slot order, as a scan of the whole
// table would. The grid also counts the bricks that hold a level open.
//
// The play field tells the grid of every slot it changes (Update); the grid
// keeps only where it entered each slot's brick, to take it out again.
#pragma once

#include "BrickGeometry.h"
#include "BrickSlot.h"
#include "LevelData.h"
#include "ScreenSize.h"

#include <SDL.h>

#include <bit>
#include <cstdint>

class BrickGrid {
public:
    static constexpr int SlotCount = LevelData::SlotCount;
    static constexpr int CellWidth = BrickGeometry::CellWidth;
    static constexpr int CellHeight = BrickGeometry::CellHeight;
    // The screen's cells; a brick beyond the screen counts in the nearest.
    static constexpr int Columns = ScreenWidth / CellWidth;
    static constexpr int Rows = ScreenHeight / CellHeight;

    // A set of slots, visited in slot order.
    class Slots {
    public:
        void Add(int slot) { words[slot / 64] |= std::uint64_t{1} << (slot % 64); }
        void Remove(int slot) { words[slot / 64] &= ~(std::uint64_t{1} << (slot % 64)); }
        bool Has(int slot) const { return (words[slot / 64] >> (slot % 64)) & 1; }
        void AddAll(const Slots& other)
        {
            for (int i = 0; i < Words; ++i)
                words[i] |= other.words[i];
        }
        template <typename Visit>
        void ForEach(Visit visit) const
        {
            for (int i = 0; i < Words; ++i)
                for (std::uint64_t bits = words[i]; bits; bits &= bits - 1)
                    visit(i * 64 + std::countr_zero(bits));
        }

    private:
        static constexpr int Words = (SlotCount + 63) / 64;
        std::uint64_t words[Words] = {};
    };

    // The cells a rectangle touches, first to last column and row. Between
    // any two rectangles that overlap (Overlap.h), the ranges share a cell.
    struct CellRange {
        int column0, column1, row0, row1;
    };
    static CellRange CellsOf(const SDL_Rect& rect);

    // holdingLine: a present breakable brick whose top lies above this y
    // holds the level open. Every slot starts empty, as a default BrickSlot.
    explicit BrickGrid(int holdingLine);

    // Takes one slot's new state, after the owner changed it.
    void Update(int slot, const BrickSlot& brick);
    // Adds every slot whose brick lies in a cell the rectangle touches: among
    // them every slot whose brick the rectangle overlaps.
    void Collect(const SDL_Rect& rect, Slots& slots) const;
    // Present breakable bricks above the holding line.
    int Holding() const { return holding; }

private:
    // Only present bricks of a kind take part in play.
    static bool InPlay(const BrickSlot& brick) { return brick.present == 1 && brick.kind != 0; }
    bool Holds(const BrickSlot& brick) const;
    void Enter(int slot, const SDL_Rect& rect, bool add);

    const int holdingLine;
    Slots cells[Rows][Columns];
    // The slots entered in the cells, where their bricks lay then, and those
    // that hold the level open.
    Slots entered;
    SDL_Rect places[SlotCount] = {};
    Slots holdingSlots;
    int holding = 0;
};
