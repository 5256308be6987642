#include "files/os/file_system.h"
#include "files/os/program.h"

#include <windows.h>

#include <new>

namespace hueloom::os {

// Large pages on Windows need a privilege that ordinary users lack, so large
// blocks come from the heap like any other.
void* allocateLargeBlock(std::size_t bytes)
{
    return ::operator new(bytes);
}

void freeLargeBlock(void* block, std::size_t)
{
    ::operator delete(block);
}

std::uint64_t physicalMemory()
{
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status))
        return 0;
    return status.ullTotalPhys;
}

} // namespace hueloom::os
