#include "files/private_text.h"

#include "files/file_access.h"
#include "files/os/private_file.h"

#include <system_error>

namespace hueloom {
namespace {

// A save that meets a new version from another copy of the program (another
// first writer) edits that one; after this many, it gives up.
constexpr int kAttempts = 5;

std::string textOf(const FileContent& content)
{
    return std::string(content.bytes.begin(), content.bytes.end());
}

} // namespace

FileResult readPrivateText(const os::Path& path, std::string& text)
{
    FileContent content;
    FileResult read = readWholeFile(path, content, os::InputFile::Purpose::Load, os::Reach::OwnFile);
    if (read.ok())
        text = textOf(content);
    return read;
}

FileResult editPrivateText(const os::Path& path, const TextEdit& edit)
{
    // A folder that cannot be made shows as the write's failure below.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The edit goes into whatever version the file holds under the lock. The
    // first version is created only where none is yet, so that the later of
    // two first writers edits the earlier's file and both changes stay.
    // Whether there is anything to write is the edit's answer for that
    // version: a removal finds nothing to remove in an empty text.
    std::optional<std::string> edited;
    bool answered = false;
    os::Status status;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!os::nameExists(path)) {
            edited = edit({});
            answered = true;
            if (!edited)
                break;
            status = os::createPrivateFile(path, *edited);
            if (status.code != os::Status::Changed)
                break;
        }
        const FileResult rewrite = rewriteFile(
            path, std::nullopt, IfMissing::Fail,
            [&](const HeldVersion& version) {
                FileContent content;
                FileResult read = readWholeVersion(version, content);
                if (read.ok()) {
                    edited = edit(textOf(content));
                    answered = true;
                }
                return read;
            },
            [&](VersionSink& sink) {
                return edited ? sink.write(*edited) : os::Status::of(os::Status::ContentNotProduced);
            },
            os::Reach::OwnFile);
        status = rewrite.cause;
        // Removed between the look and the open: created again above.
        if (rewrite.what != FileResult::What::CannotOpen || os::nameExists(path))
            break;
    }
    if (answered && !edited)
        return FileResult::nothingWritten();
    if (!status.ok())
        return FileResult::failure(FileResult::What::PreferencesUnwritable, path, status);
    // A first write killed before it ended left its partial file; an open
    // removes what is provably ours of it.
    os::InputFile().open(path, os::InputFile::Purpose::Load, os::Reach::OwnFile);
    return {};
}

} // namespace hueloom
