#include "files/saving.h"

#include "files/file_access.h"
#include "files/preferences.h"

#include <QCoreApplication>
#include <QStringList>

#include <utility>

namespace hueloom {
namespace {

// The context of these texts' translations.
class Saving {
    Q_DECLARE_TR_FUNCTIONS(Saving)
};

// The advice names the command that helps: right after a Save As, or with
// nothing loaded, another Save As does not.
QString wrongTargetMessage(const GameFile& file, const QString& target, bool afterSaveAs)
{
    if (file.loadedPath().empty())
        return Saving::tr("Not saved: no settings file is open, and saving would replace everything in %1 "
                          "with the name alone. Open the game's settings file with File > Open first")
            .arg(target);
    const QString mismatch = Saving::tr("Not saved: Save writes to %1, but the settings you are saving come from %2, "
                                        "and they would replace those of %1. ")
                                 .arg(target, displayPath(file.loadedPath()));
    if (afterSaveAs)
        return mismatch + Saving::tr("To make Save write to a file, open that file with File > Open");
    return mismatch + Saving::tr("To save into %1, choose it with File > Save As").arg(displayPath(file.loadedPath()));
}

QString unreadableTargetMessage(const GameFile& file, const QString& failure)
{
    const QString ini = displayPath(pathFromText(preferencesFilePath()));
    QString message = failure.isEmpty()
                          ? Saving::tr("Not saved: Save writes to the file that %1 names, and it names none").arg(ini)
                          : Saving::tr("Not saved: Save writes to the file that %1 names, and it cannot be read: %2")
                                .arg(ini, failure);
    if (!file.loadedPath().empty())
        message += Saving::tr(". To save into %1, choose it with File > Save As").arg(displayPath(file.loadedPath()));
    return message;
}

// Writes the buffer. When the target is the loaded file, its version is
// read again under the file's lock whenever another program changed it since
// the load, and the name line placed in it again, so that program's changes
// are kept; with `readFirst` the file is read under the lock to begin with.
void write(GameFile& file, const os::Path& target, std::string_view nameLineText, SaveOutcome& outcome,
           bool readFirst = false)
{
    const bool loadedFile = readFirst || file.isLoadedFile(target);
    const Rewrite rewrite = rewriteFile(
        target, readFirst ? std::nullopt : file.loadedVersion(), !loadedFile,
        loadedFile ? Reread([&](FileContent content) {
            file.loadContent(target, std::move(content));
            file.document.FindNameLine();
            const std::optional<std::string_view> otherKey = file.document.nameLineWithOtherKey();
            outcome.replacedLineWithOtherKey = otherKey ? std::optional<std::string>(*otherKey) : std::nullopt;
            file.document.putNameLine(nameLineText);
        })
                   : Reread(),
        [&file](const GameBuffer::Sink& sink) { return file.document.buffer.writeTo(sink); });
    file.noteCutSave(rewrite.cutSave);
    if (!rewrite.status.ok()) {
        outcome.error = rewrite.readFailed ? cannotOpenFileMessage(target, rewrite.status.reason)
                                           : cannotCreateFileMessage(target, rewrite.status.reason);
        return;
    }
    if (loadedFile)
        file.noteSaved();
    outcome.written = true;
    QStringList notices;
    if (!file.cutSaveNotice().isEmpty())
        notices << file.cutSaveNotice();
    // The line may have waited in the buffer since a save that wrote nothing.
    if (std::exchange(file.document.nameLineAddedUnwritten, false))
        notices << Saving::tr("The file had no line with \"name=\"; the name was added as its last line");
    if (rewrite.otherVersions > 0)
        notices << Saving::tr("The file was changed by another program since it was loaded; those changes were kept");
    outcome.notice = notices.join(QStringLiteral(". "));
}

} // namespace

SaveOutcome saveToPreferredFile(GameFile& file, std::string_view nameLineText, bool afterSaveAs)
{
    const PreferencesRead stored = readPreferences();
    file.document.putNameLine(nameLineText);
    SaveOutcome outcome;
    // Quiet only while no file was ever chosen. With a file's lines loaded,
    // its path was stored, so a missing Hueloom.INI or key was taken away since.
    const bool loaded = !file.loadedPath().empty();
    const bool unreadable = !stored.failure.isEmpty() && (loaded || !stored.fileMissing);
    if (unreadable || (loaded && stored.path == kNoPreferredFile)) {
        outcome.error = unreadableTargetMessage(file, stored.failure);
        return outcome;
    }
    const QString& target = stored.path;
    if (target == kNoPreferredFile)
        return outcome;
    if (!file.isLoadedFile(pathFromText(target))) {
        outcome.error = wrongTargetMessage(file, target, afterSaveAs);
        return outcome;
    }
    write(file, pathFromText(target), nameLineText, outcome);
    return outcome;
}

SaveOutcome saveAs(GameFile& file, std::string_view nameLineText,
                   const std::function<std::optional<os::Path>()>& chooseTarget)
{
    file.document.putNameLine(nameLineText);
    SaveOutcome outcome;
    if (const std::optional<os::Path> target = chooseTarget())
        write(file, *target, nameLineText, outcome);
    return outcome;
}

SaveOutcome setNameInFile(GameFile& file, const os::Path& path, std::string_view nameLineText)
{
    SaveOutcome outcome;
    write(file, path, nameLineText, outcome, true);
    return outcome;
}

} // namespace hueloom
