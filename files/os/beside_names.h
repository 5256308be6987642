#pragma once

// The names of the files a save keeps beside its target, the same on every
// platform, so that a copy left by a cut save reads the same everywhere.

#include "files/os/file_system.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace hueloom::os {

// Named ".~hueloom-TAG-RANDOM" plus a suffix: short whatever the target's
// name, and tied to it by TAG (FNV-1a of the target's name), so that a later
// open of that file finds them.
inline constexpr std::string_view kOurPrefix = ".~hueloom-";
// Not whole yet: a new version before its rename, or a copy being made.
inline constexpr std::string_view kPartialSuffix = ".tmp";
// A write in place keeps both versions, whole and synced, beside the target
// while it writes into it; the two together mark the target as possibly torn.
inline constexpr std::string_view kNewCopySuffix = ".new";
inline constexpr std::string_view kOldCopySuffix = ".old";
// The file's version before a write in place that another program wrote
// into meanwhile, kept as it was for the player; no open touches it.
inline constexpr std::string_view kKeptCopySuffix = ".kept";

namespace detail {
template <typename Char>
std::string ourPrefixFor(std::basic_string_view<Char> name)
{
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const Char c : name)
        hash = (hash ^ std::uint32_t(std::make_unsigned_t<Char>(c))) * 16777619u;
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", hash);
    return std::string(kOurPrefix) + tag + '-';
}
} // namespace detail

// ".~hueloom-TAG-" for a name given as its code units: bytes on POSIX,
// UTF-16 on Windows (there in lower case, as its names ignore case). An
// ASCII name gets the same TAG on both.
inline std::string ourPrefixFor(std::string_view name)
{
    return detail::ourPrefixFor(name);
}
inline std::string ourPrefixFor(std::wstring_view name)
{
    return detail::ourPrefixFor(name);
}

// Makes a file under a fresh name (RANDOM anew each try): `tryName` makes
// one, or says that the name is in use, by another save or a leftover, and
// then the next is tried. Names are random, so a hundred in use is no
// chance but a folder full of them: the last try's failure then stands.
inline Status underFreshName(const std::function<Status(bool& nameInUse)>& tryName)
{
    Status last;
    for (int attempt = 0; attempt < 100; ++attempt) {
        bool inUse = false;
        last = tryName(inUse);
        if (!inUse)
            return last;
    }
    return last;
}

} // namespace hueloom::os
