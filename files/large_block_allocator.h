#pragma once

#include "files/os/program.h"

#include <cstddef>

namespace hueloom {

// Blocks of several megabytes come from the system's large-block allocation
// (huge pages where it has them).
template <class T>
struct LargeBlockAllocator {
    using value_type = T;

    LargeBlockAllocator() = default;
    template <class U>
    LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(os::allocateLargeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { os::freeLargeBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

} // namespace hueloom
