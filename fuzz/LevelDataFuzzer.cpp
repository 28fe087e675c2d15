// Feeds arbitrary bytes to the game's level reader, as a hand-edited or
// damaged file in data/levels/ would, and checks that whatever it reads is a
// level the play field can use.
#include "FuzzCheck.h"
#include "LevelData.h"
#include "LevelFormat.h"
#include "MemoryFile.h"

#include <cstddef>
#include <cstdint>

namespace {

// Every caller loads with the grid's top edge at y = 20.
constexpr int Top = 20;

void CheckSlot(const BrickSlot& slot)
{
    FUZZ_CHECK(slot.kind >= 0 && slot.kind <= FixedBrickKind);
    FUZZ_CHECK(slot.powerUp >= None && slot.powerUp <= Wall);
    FUZZ_CHECK(slot.present == 0 || slot.present == 1);
    FUZZ_CHECK(slot.breakable == (slot.kind == FixedBrickKind ? 0 : 1));
    if (slot.kind != 0) {
        FUZZ_CHECK(slot.present == 1);
        FUZZ_CHECK(slot.points == FindBrickByKind(slot.kind)->points);
    } else {
        FUZZ_CHECK(slot.points == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryFile file;
    file.Fill(data, size);

    static LevelData level;
    FUZZ_CHECK(level.Loading(file.Path().c_str(), Top) == 1);
    for (const BrickSlot& slot : level.slots)
        CheckSlot(slot);
    // One line of at most 511 characters, its line end removed.
    FUZZ_CHECK(level.name.size() <= 511);
    FUZZ_CHECK(level.name.find('\n') == std::string::npos);
    return 0;
}
