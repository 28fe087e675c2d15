// The console layer on the GP2X itself.
#include "GP2X.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The register block lies 3 GiB into physical memory, past what a 32-bit off_t
// holds; the build's 64-bit file offsets keep the value as it is.
constexpr off_t RegisterBase = 0xC0000000;
static_assert(sizeof(off_t) >= 8, "the register block's offset needs a 64-bit off_t");
int memDescriptor = -1;

// Runs a fixed program with fixed arguments, without a shell, and waits for
// it; its result does not matter to the game.
void RunModuleCommand(const char* program, const char* argument, const char* module)
{
    char* const argv[] = {const_cast<char*>(program), const_cast<char*>(argument),
                          const_cast<char*>(module), nullptr};
    pid_t pid;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) == 0) {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }
}

} // namespace

bool OpenGP2XRegisters()
{
    memDescriptor = open("/dev/mem", O_RDWR);
    if (memDescriptor < 0) {
        std::fputs("Open failed\n", stderr);
        return false;
    }
    std::printf("/dev/mem opened successfully - fd = %d\n", memDescriptor);
    std::printf("mmap(%X, %X, %X, %X, %X, %X) ... ", 0u, GP2XRegisterBlockSize,
                static_cast<unsigned>(PROT_READ), static_cast<unsigned>(MAP_SHARED),
                static_cast<unsigned>(memDescriptor), static_cast<unsigned>(RegisterBase));
    void* block =
        mmap(nullptr, GP2XRegisterBlockSize, PROT_READ, MAP_SHARED, memDescriptor, RegisterBase);
    if (block == MAP_FAILED) {
        std::fprintf(stderr, "failed. errno = %d\n", errno);
        return false;
    }
    std::printf("OK! (%X)\n", static_cast<unsigned>(reinterpret_cast<uintptr_t>(block)));
    UseGP2XRegisters(static_cast<const volatile uint16_t*>(block));
    return true;
}

// The mapping stays until the process ends.
void CloseGP2XRegisters()
{
    if (memDescriptor >= 0)
        close(memDescriptor);
    memDescriptor = -1;
}

bool LoadMMUHack()
{
    RunModuleCommand("/sbin/rmmod", "mmuhack", nullptr);
    RunModuleCommand("/sbin/insmod", "mmuhack.o", nullptr);
    int device = open("/dev/mmuhack", O_RDWR);
    if (device < 0)
        return false;
    close(device);
    std::atexit(UnloadMMUHack);
    return true;
}

void UnloadMMUHack()
{
    RunModuleCommand("/sbin/rmmod", "mmuhack", nullptr);
}

void ReturnToMenu()
{
    SDL_Quit();
    if (chdir("/usr/gp2x") == 0)
        execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}
