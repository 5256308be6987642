#pragma once

#include "files/file_access.h"
#include "files/held_version.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace hueloom {

// How far a rewrite got, before it is told as a FileResult.
struct RewriteOutcome {
    os::Status status;
    bool readFailed = false;  // the file could not be read, rather than written
    bool tooLarge = false;    // ... because it is too large
    os::CutSave cutSave = os::CutSave::None;
    std::vector<os::IgnoredCopy> ignoredCopies;
    int otherVersions = 0;  // versions of another program read after `known`
};

// One rewriteFile, in the steps it takes: hold the file, read another
// program's version again, write and commit a try, follow a write that
// reached the replaced version, and when the tries run out put another
// program's version back and give up.
class Rewrite {
public:
    Rewrite(const os::Path& path, std::optional<os::FileIdentity> known, IfMissing ifMissing, const Reread& reread,
            const ContentWriter& content, os::Reach reach);

    RewriteOutcome run();

private:
    enum class Try { Committed, Changed, Failed };

    bool hold();
    bool readIfAnotherVersion();
    bool rebuildFrom(os::InputFile& file);
    Try writeAndCommit(os::ReplacementFile& replacement);
    bool followLateWrite(os::ReplacementFile& replacement);
    std::optional<std::uint64_t> sumOf(os::InputFile& file, std::uint64_t size);
    void putTheirsBack();
    void giveUp();
    void failRead(const FileResult& read);
    void failRead(const os::Status& status);

    const os::Path& path_;
    std::optional<os::FileIdentity> known_;
    IfMissing ifMissing_;
    const Reread& reread_;
    const ContentWriter& content_;
    os::Reach reach_;
    RewriteOutcome outcome_;
    os::InputFile held_;
    // The version a commit of ours replaced, once written into after it was
    // read: what it holds lives only here now.
    os::InputFile replaced_;
    // Another program's version in `replaced_` that a save of ours replaced:
    // put back if the tries run out, so the file never keeps ours over theirs.
    std::optional<FileRange> theirs_;
    // Bytes of `replaced_` another program appended after it was read, owed
    // to the file: the tries go on for them a while longer.
    FileRange stranded_;
    // The version last handed to the caller, and its file's sum, which
    // tells an append to it from a rewrite.
    std::optional<HeldVersion> version_;
    std::optional<std::uint64_t> readSum_;
};

} // namespace hueloom
