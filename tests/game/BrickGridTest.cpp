// The brick grid against the plain answer: on random tables (level cells,
// bricks anywhere, on and off the screen, of no width or height) every slot
// whose brick a rectangle overlaps is among the slots the grid collects for
// it, in slot order, and the grid counts the bricks that hold a level open.
// The grid hears of each slot that changes, as the play field tells it.
#include "BrickGrid.h"
#include "Overlap.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

constexpr int Line = 230;

class RandomTable {
public:
    explicit RandomTable(unsigned seed)
        : random(seed)
    {
        for (BrickSlot& slot : slots)
            slot = Brick();
    }

    // A slot as a level, a wall, a test or the benchmark may leave it.
    BrickSlot Brick()
    {
        BrickSlot slot;
        slot.present = Pick(4) != 0 ? 1 : Pick(3);
        slot.kind = Pick(12);
        slot.breakable = Pick(5) != 0 ? 1 : 0;
        slot.rect = Rect();
        return slot;
    }

    SDL_Rect Rect()
    {
        switch (Pick(4)) {
        case 0: // a level's cell or the wall row
            return SDL_Rect{static_cast<Sint16>(16 * Pick(20) + 1),
                            static_cast<Sint16>(Pick(2) ? 21 + 10 * Pick(10) : 230), 15, 9};
        case 1: // anywhere near the screen, any small size
            return SDL_Rect{static_cast<Sint16>(Pick(400) - 40),
                            static_cast<Sint16>(Pick(320) - 40), static_cast<Uint16>(Pick(30)),
                            static_cast<Uint16>(Pick(30))};
        case 2: // large, or far off the screen
            return SDL_Rect{static_cast<Sint16>(Pick(65536) - 32768),
                            static_cast<Sint16>(Pick(65536) - 32768),
                            static_cast<Uint16>(Pick(65536)), static_cast<Uint16>(Pick(65536))};
        default: // the sizes balls and shots have
            return SDL_Rect{
                static_cast<Sint16>(Pick(340) - 10), static_cast<Sint16>(Pick(260) - 10),
                static_cast<Uint16>(Pick(2) ? 6 : 8), static_cast<Uint16>(Pick(2) ? 6 : 12)};
        }
    }

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    std::mt19937 random;
    BrickSlot slots[BrickGrid::SlotCount];
};

bool InPlay(const BrickSlot& slot)
{
    return slot.present == 1 && slot.kind != 0;
}

int Holding(const BrickSlot* slots)
{
    int holding = 0;
    for (int i = 0; i < BrickGrid::SlotCount; ++i)
        holding += InPlay(slots[i]) && slots[i].breakable == 1 && slots[i].rect.y < Line;
    return holding;
}

// Every slot told to the grid, as a level's load tells them.
void TakeAll(BrickGrid& grid, const BrickSlot* slots)
{
    for (int slot = 0; slot < BrickGrid::SlotCount; ++slot)
        grid.Update(slot, slots[slot]);
}

// The slots collected for the rectangle, in the order they are visited.
std::vector<int> Collected(const BrickGrid& grid, const SDL_Rect& rect)
{
    BrickGrid::Slots slots;
    grid.Collect(rect, slots);
    std::vector<int> visited;
    slots.ForEach([&](int slot) { visited.push_back(slot); });
    return visited;
}

void ExpectFindsEveryOverlap(const BrickGrid& grid, RandomTable& table, int queries)
{
    for (int q = 0; q < queries; ++q) {
        const SDL_Rect rect = table.Rect();
        const std::vector<int> visited = Collected(grid, rect);
        ASSERT_TRUE(std::is_sorted(visited.begin(), visited.end()));
        for (int slot = 0; slot < BrickGrid::SlotCount; ++slot) {
            const BrickSlot& brick = table.slots[slot];
            if (InPlay(brick) && RectsOverlap(rect, brick.rect)) {
                ASSERT_TRUE(std::binary_search(visited.begin(), visited.end(), slot))
                    << "slot " << slot << " at " << brick.rect.x << "," << brick.rect.y << " "
                    << brick.rect.w << "x" << brick.rect.h << ", query " << rect.x << "," << rect.y
                    << " " << rect.w << "x" << rect.h;
            }
        }
    }
}

} // namespace

TEST(BrickGridTest, CollectsEveryBrickARectangleOverlaps)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        RandomTable table(seed);
        BrickGrid grid(Line);
        TakeAll(grid, table.slots);
        EXPECT_EQ(Holding(table.slots), grid.Holding()) << "seed " << seed;
        ExpectFindsEveryOverlap(grid, table, 300);
    }
}

// Slots change a few at a time, as hits and walls change them, or many at
// once, as a new level does; the grid hears of each slot that changed, in
// the order they changed, once for each change.
TEST(BrickGridTest, FollowsTheTableAsItChanges)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        RandomTable table(seed);
        BrickGrid grid(Line);
        TakeAll(grid, table.slots);
        for (int round = 0; round < 30; ++round) {
            const int changes = table.Pick(3) == 0 ? 100 : 1 + table.Pick(4);
            for (int i = 0; i < changes; ++i) {
                const int changed = table.Pick(BrickGrid::SlotCount);
                BrickSlot& slot = table.slots[changed];
                switch (table.Pick(4)) {
                case 0: slot = table.Brick(); break;
                case 1: slot.present = 0; break;
                case 2: slot.kind = slot.kind >= 4 ? slot.kind - 3 : 0; break;
                default: slot.powerUp = table.Pick(7); break;
                }
                grid.Update(changed, slot);
            }
            ASSERT_EQ(Holding(table.slots), grid.Holding())
                << "seed " << seed << " round " << round;
            ExpectFindsEveryOverlap(grid, table, 40);
        }
    }
}

// The overlap test lets a rectangle of no width or height overlap one whose
// pixels run across its x - 1 and x (or y - 1 and y): here across the edges
// of cells.
TEST(BrickGridTest, RectanglesOfNoWidthOrHeightAtCellEdges)
{
    struct Case {
        SDL_Rect brick;
        SDL_Rect query;
    };
    const Case cases[] = {
        {.brick = {16, 20, 0, 10}, .query = {10, 22, 8, 6}},
        {.brick = {10, 22, 8, 6}, .query = {16, 20, 0, 10}},
        {.brick = {40, 30, 10, 0}, .query = {42, 25, 6, 8}},
        {.brick = {42, 25, 6, 8}, .query = {40, 30, 10, 0}},
        {.brick = {0, 0, 0, 0}, .query = {-5, -5, 8, 8}},
        {.brick = {319, 239, 0, 0}, .query = {316, 236, 6, 6}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(RectsOverlap(c.query, c.brick)) << c.brick.x << "," << c.brick.y;
        BrickSlot slots[BrickGrid::SlotCount];
        slots[5].present = 1;
        slots[5].kind = 1;
        slots[5].rect = c.brick;
        BrickGrid grid(Line);
        grid.Update(5, slots[5]);
        EXPECT_EQ(std::vector<int>{5}, Collected(grid, c.query)) << c.brick.x << "," << c.brick.y;
    }
}

TEST(BrickGridTest, EmptyTableHoldsNothing)
{
    BrickSlot slots[BrickGrid::SlotCount];
    BrickGrid grid(Line);
    TakeAll(grid, slots);
    EXPECT_EQ(0, grid.Holding());
    EXPECT_TRUE(Collected(grid, SDL_Rect{-100, -100, 60000, 60000}).empty());
}
