#include "files/name_setting.h"

#include "files/file_access.h"
#include "files/name_line_from_end.h"
#include "files/streamed_version.h"

#include <cstring>
#include <utility>

namespace hueloom {

using What = FileResult::What;
using Notice = FileResult::Notice;

FileResult setNameInFile(const os::Path& path, std::string_view nameLineText, BinaryFile binary)
{
    // Decided once, on the bytes as the first pass meets them: a later try
    // (the file changed during the save) goes on with the save as begun.
    bool refusedBinary = false;
    bool produced = false;

    // The version the rewrite holds, and where its name line lies.
    std::optional<HeldVersion> version;
    std::optional<LineSpan> nameLine;
    bool changedWhileFound = false;
    const auto readAt = [&version](std::uint64_t at, char* into, std::size_t size, std::size_t& got) {
        return version->readAt(at, into, size, got);
    };
    // A NUL met on the way to the name line ends the search, so a file that
    // is no text file (a disk image, say) is refused without reading it all.
    const auto readText = [&](std::uint64_t at, char* into, std::size_t size, std::size_t& got) {
        if (os::Status read = readAt(at, into, size, got); !read.ok())
            return read;
        if (std::memchr(into, '\0', got)) {
            refusedBinary = true;
            return os::Status::of(os::Status::ContentNotProduced);
        }
        return os::Status();
    };
    const Reread find = [&](const HeldVersion& held) {
        version = held;
        const bool refusing = !produced && binary == BinaryFile::Refuse;
        const os::Status found = refusing ? nameLineSpanFromEnd(held.size(), readText, nameLine, changedWhileFound)
                                          : nameLineSpanFromEnd(held.size(), readAt, nameLine, changedWhileFound);
        return found.ok() ? FileResult() : FileResult::failure(What::CannotOpen, {}, found);
    };
    StreamedFacts facts;
    const ContentWriter content = [&](VersionSink& sink) {
        // Shorter than when it was looked at: a program that takes no lock
        // is writing it, and the rewrite reads it again.
        if (changedWhileFound)
            return os::Status::of(os::Status::Changed);
        const NulBytes nulBytes = !produced && binary == BinaryFile::Refuse ? NulBytes::Stop : NulBytes::Pass;
        if (os::Status streamed = streamVersion(version->size(), readAt, nameLine, nameLineText, nulBytes, sink, facts);
            !streamed.ok())
            return streamed;
        if (facts.cut)
            return os::Status::of(os::Status::Changed);
        if (facts.nul && nulBytes == NulBytes::Stop) {
            refusedBinary = true;
            return os::Status::of(os::Status::ContentNotProduced);
        }
        produced = true;
        return os::Status();
    };

    FileResult result = rewriteFile(path, std::nullopt, IfMissing::Fail, find, content);
    if (refusedBinary)
        return refusedAsBinary(FileResult::failure(What::HoldsNulByte, path), std::move(result));
    if (!result.ok())
        return result;
    // A cut save it finished first is one of this file: its notice names it.
    result.path = path;
    if (facts.nameLineAdded)
        result.notices.push_back(Notice::NameLineAdded);
    noteOtherKeyLine(result, std::move(facts.otherKeyLine));
    return result;
}

} // namespace hueloom
