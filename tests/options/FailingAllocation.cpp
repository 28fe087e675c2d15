#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

// The replacement operators live in a source of their own so that no caller
// sees malloc and free through them.
namespace {
std::atomic<bool> failAllocations{false};
}

void FailAllocationsFromNowOn()
{
    failAllocations = true;
}

void* operator new(std::size_t size)
{
    if (failAllocations)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
