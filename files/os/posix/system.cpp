#include "files/os/file_system.h"
#include "files/os/program.h"
#include "files/os/posix/posix_support.h"

#include <cstdlib>
#include <new>
#include <sys/mman.h>
#include <time.h>

namespace hueloom::os {
namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

bool isLarge(std::size_t bytes)
{
    return bytes >= kHugePage;
}

} // namespace

std::optional<FileIdentity> identityOf(const Path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return posix::identityFrom(status);
}

bool nameExists(const Path& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::int64_t fileClockNow()
{
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Huge pages: a 100 MB settings file then takes some fifty page faults
// instead of tens of thousands, which on a virtual machine is most of the
// load time.
void* allocateLargeBlock(std::size_t bytes)
{
    if (!isLarge(bytes))
        return ::operator new(bytes);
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

std::uint64_t physicalMemory()
{
    return std::uint64_t(::sysconf(_SC_PHYS_PAGES)) * std::uint64_t(::sysconf(_SC_PAGESIZE));
}

bool isColourTerminal()
{
    return ::isatty(STDOUT_FILENO) != 0;
}

// Terminals here take the bytes as they are.
void useUtf8Terminal() {}

std::vector<std::string> arguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

Path pathFromArgument(const std::string& argument)
{
    return Path(argument);
}

std::string pathForMessage(const Path& path)
{
    return path.native();
}

} // namespace hueloom::os
