#pragma once

// Bytes from one open file into another through a buffer of ours, where the
// protocol must see them (to sum them) or the system offers no copy.

#include "files/os/checksum.h"
#include "files/os/file_system.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace hueloom::os {

using ReadAt = std::function<Status(std::uint64_t at, char* into, std::size_t size, std::size_t& got)>;
using PutAt = std::function<Status(std::uint64_t at, std::string_view bytes)>;

// `length` bytes from `at` (fewer where the source ends first, `copied` says
// how many), each one summed into `sum` if given, put at their offset from
// the start of the range.
inline Status copyThrough(const ReadAt& read, std::uint64_t at, std::uint64_t length, const PutAt& put,
                          Checksum* sum, std::uint64_t& copied)
{
    constexpr std::uint64_t kBlock = 1 << 20;
    std::vector<char> block(std::size_t(std::min(kBlock, length)));
    copied = 0;
    while (copied < length) {
        std::size_t got = 0;
        const std::size_t wanted = std::size_t(std::min<std::uint64_t>(block.size(), length - copied));
        if (Status read_ = read(at + copied, block.data(), wanted, got); !read_.ok())
            return read_;
        if (got == 0)
            break;
        const std::string_view piece(block.data(), got);
        if (sum)
            sum->add(piece);
        if (Status put_ = put(copied, piece); !put_.ok())
            return put_;
        copied += got;
    }
    return {};
}

} // namespace hueloom::os
