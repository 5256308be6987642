/*
 * Serves requests of 2 MiB and more from aligned memory suited to huge pages, and smaller ones
 * from operator new. The size alone decides which, so a block must be freed with the byte count it
 * was allocated with.
 */
#include "large_block_allocator.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace hueloom {
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

bool isLarge(std::size_t bytes)
{
    return bytes >= kHugePage;
}

} // namespace

void* allocateLargeBlock(std::size_t bytes)
{
    if (!isLarge(bytes))
        return ::operator new(bytes);
    // aligned_alloc is given a multiple of its alignment: 3 MiB becomes 4 MiB.
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* block = std::aligned_alloc(kHugePage, rounded);
    if (!block)
        throw std::bad_alloc();
    // Only advice: without huge pages the block works the same, just slower.
    ::madvise(block, rounded, MADV_HUGEPAGE);
    return block;
}

void freeLargeBlock(void* block, std::size_t bytes)
{
    if (isLarge(bytes))
        std::free(block);
    else
        ::operator delete(block);
}

} // namespace hueloom
