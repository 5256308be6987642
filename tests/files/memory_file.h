/*
 * Serves a string as a file through a ReadAt callback and tallies the reads, so that a test can
 * limit their cost.
 */
#pragma once

#include "files/name_line_from_end.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace hueloom::test {

// A file's bytes in memory, counting what is read of them.
struct MemoryFile {
    std::string bytes;
    std::uint64_t bytesRead = 0;
    std::size_t largestRead = 0;

    // The callback points to this object, which must outlive it.
    ReadAt reader()
    {
        return [this](std::uint64_t at, char* into, std::size_t size, std::size_t& got) {
            largestRead = std::max(largestRead, size);
            // A read past the end succeeds but comes up short: of 10 bytes, 8 asked for at 6 give
            // 4.
            got = at < bytes.size() ? std::min<std::size_t>(size, bytes.size() - std::size_t(at)) : 0;
            std::memcpy(into, bytes.data() + std::min<std::size_t>(std::size_t(at), bytes.size()), got);
            bytesRead += got;
            return os::Status{};
        };
    }
};

} // namespace hueloom::test
