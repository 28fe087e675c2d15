// The console variant of the console layer. Under the user-mode emulator the
// test runs with a root folder of its own (TARVOLIN_DEVICE_ROOT): the
// emulator looks every absolute path up there first, so a sparse file
// "dev/mem" in it stands in for the console's physical memory, register
// block included.
#include "GP2X.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

#ifdef TARVOLIN_DEVICE_ROOT
// Where the console's register block lies in physical memory.
constexpr off_t RegisterBase = 0xC0000000;

// Physical memory up to the end of the register block, every contact open.
// Register values written later show through the game's shared mapping.
class StandInMemory {
public:
    StandInMemory()
        : path(std::filesystem::path(TARVOLIN_DEVICE_ROOT) / "dev" / "mem")
    {
        std::filesystem::create_directories(path.parent_path());
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
        const std::vector<uint16_t> released(GP2XRegisterBlockSize / 2, 0xFFFF);
        written = fd >= 0 && pwrite(fd, released.data(), GP2XRegisterBlockSize, RegisterBase) ==
                                 static_cast<ssize_t>(GP2XRegisterBlockSize);
    }
    ~StandInMemory()
    {
        if (fd >= 0)
            close(fd);
        std::filesystem::remove(path);
    }
    StandInMemory(const StandInMemory&) = delete;
    StandInMemory& operator=(const StandInMemory&) = delete;

    bool Ready() const { return written; }
    // Contacts read 0 when closed: "pressed" values are written inverted.
    void Pressed(unsigned offset, uint16_t v)
    {
        const uint16_t raw = static_cast<uint16_t>(~v);
        ASSERT_EQ(2, pwrite(fd, &raw, 2, RegisterBase + offset));
    }

private:
    std::filesystem::path path;
    int fd = -1;
    bool written = false;
};
#endif

} // namespace

TEST(GP2XTest, RegisterBlockIsMappedFromPhysicalMemory)
{
#ifdef TARVOLIN_DEVICE_ROOT
    StandInMemory memory;
    ASSERT_TRUE(memory.Ready());
    ASSERT_TRUE(OpenGP2XRegisters());
    ASSERT_NE(nullptr, GP2XRegisters());
    EXPECT_FALSE(ReadButton(6));
    EXPECT_FALSE(ReadDirection(20));

    memory.Pressed(0x1184, 1u << 8); // START
    memory.Pressed(0x1198, 0xFE02);  // up-left
    EXPECT_TRUE(ReadButton(6));
    EXPECT_FALSE(ReadButton(5));
    EXPECT_TRUE(ReadDirection(20));
    EXPECT_TRUE(ReadDirection(21));

    // The mapping outlives the descriptor, as on the console.
    CloseGP2XRegisters();
    EXPECT_TRUE(ReadButton(6));
    UseGP2XRegisters(nullptr);
#else
    GTEST_SKIP() << "physical memory is stood in for only under the emulator";
#endif
}

TEST(GP2XTest, WithoutItsModuleMMUHackIsNotLoaded)
{
    TempDir dir;
    dir.Enter();
    EXPECT_FALSE(LoadMMUHack());
}
