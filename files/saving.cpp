#include "files/saving.h"

#include "files/file_access.h"
#include "files/preferences.h"
#include "files/settings_document.h"

#include <utility>
#include <vector>

namespace hueloom {
namespace {

using What = FileResult::What;
using Notice = FileResult::Notice;

FileResult refused(What what, const GameFile& file, os::Path target, os::Status cause = {})
{
    FileResult result = FileResult::failure(what, std::move(target), std::move(cause));
    result.loaded = file.loadedPath();
    return result;
}

// Writes the buffer. When the target is the loaded file, its version is
// read again under the file's lock whenever another program changed it since
// the load, and the name line placed in it again, so that program's changes
// are kept.
FileResult write(GameFile& file, const os::Path& target, std::string_view nameLineText, BinaryFile binary)
{
    const bool loadedFile = file.isLoadedFile(target);
    std::optional<std::string> otherKeyLine;
    // Decided once, on the lines as they are when the content is first
    // produced, so on what was read under the lock: a later try (the file
    // changed during the save) goes on with the save as begun.
    bool refusedBinary = false;
    bool produced = false;
    // The lines as loaded, once another program's version replaced them:
    // its changes are told only where they go beyond the name line, which
    // the save replaces anyway (the game putting its name back).
    std::optional<GameBuffer> loadedLines;
    const ContentWriter content = [&](VersionSink& sink) {
        if (!produced && loadedFile && binary == BinaryFile::Refuse && file.document().buffer().loadedNul()) {
            refusedBinary = true;
            return os::Status::of(os::Status::ContentNotProduced);
        }
        produced = true;
        return writeBuffer(file.document().buffer(), sink);
    };
    FileResult result = rewriteFile(
        target, file.loadedVersion(),
        // The loaded file, deleted since, is written back, but never over a
        // file another program made there meanwhile: that one is read.
        loadedFile ? IfMissing::CreateAlone : IfMissing::Create,
        loadedFile ? Reread([&](const HeldVersion& version) {
            FileContent content;
            if (FileResult read = readWholeVersion(version, content); !read.ok())
                return read;
            if (!loadedLines)
                loadedLines = file.document().buffer();
            file.loadContent(target, std::move(content));
            const std::optional<std::string_view> otherKey = file.document().nameLineWithOtherKey();
            otherKeyLine = otherKey ? std::optional<std::string>(*otherKey) : std::nullopt;
            file.putNameLine(nameLineText);
            return FileResult();
        })
                   : Reread(),
        content);
    if (loadedLines && sameBesideTheNameLine(*loadedLines, file.document().buffer()))
        std::erase(result.notices, Notice::OtherProgramsChangesKept);
    if (refusedBinary)
        return refusedAsBinary(refused(What::HoldsNulByte, file, target), std::move(result));
    if (!result.ok())
        return result;
    // A cut save it finished first is one of this file: its notice names it.
    result.path = target;
    if (loadedFile)
        file.noteSaved();
    // The line may have waited in the buffer since a save that wrote nothing.
    if (file.takeNameLineAddedUnwritten())
        result.notices.push_back(Notice::NameLineAdded);
    noteOtherKeyLine(result, std::move(otherKeyLine));
    return result;
}

} // namespace

FileResult refusedAsBinary(FileResult refusal, FileResult rewrite)
{
    std::erase(rewrite.notices, Notice::OtherProgramsChangesKept);
    refusal.notices = std::move(rewrite.notices);
    refusal.ignoredCopies = std::move(rewrite.ignoredCopies);
    return refusal;
}

void noteOtherKeyLine(FileResult& result, std::optional<std::string> otherKeyLine)
{
    if (!otherKeyLine)
        return;
    result.notices.push_back(Notice::ReplacedLineWithOtherKey);
    result.otherKeyLine = std::move(*otherKeyLine);
}

FileResult saveToPreferredFile(GameFile& file, std::string_view nameLineText, bool afterSaveAs, BinaryFile binary)
{
    std::optional<std::string> storedPath;
    const FileResult stored = readPreferences(storedPath);
    file.putNameLine(nameLineText);
    // Quiet only while no file was ever chosen. With a file's lines loaded,
    // its path was stored, so a missing Hueloom.INI or key was taken away since.
    const bool loaded = !file.loadedPath().empty();
    if (!stored.ok() && (loaded || os::identityOf(preferencesFilePath())))
        return refused(What::PreferencesUnreadable, file, preferencesFilePath(), stored.cause);
    if (!storedPath) {
        if (loaded)
            return refused(What::NoFileStored, file, preferencesFilePath());
        return FileResult::nothingWritten();
    }
    const os::Path target = os::pathFromArgument(*storedPath);
    if (!loaded)
        return refused(What::NoFileLoaded, file, target);
    if (!file.isLoadedFile(target))
        return refused(afterSaveAs ? What::NotTheLoadedFileAfterSaveAs : What::NotTheLoadedFile, file, target);
    return write(file, target, nameLineText, binary);
}

FileResult saveAs(GameFile& file, std::string_view nameLineText,
                  const std::function<std::optional<os::Path>()>& chooseTarget, BinaryFile binary)
{
    file.putNameLine(nameLineText);
    if (const std::optional<os::Path> target = chooseTarget())
        return write(file, *target, nameLineText, binary);
    return FileResult::nothingWritten();
}

} // namespace hueloom
