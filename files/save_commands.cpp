#include "files/save_commands.h"

#include "files/file_access.h"
#include "files/preferences.h"

#include <QCoreApplication>
#include <QStringList>

namespace hueloom {
namespace {

// Another program (the game itself) may rewrite the file while it is saved;
// its version is read again and the name placed in it this many times.
constexpr int kAttempts = 5;

QString tr(const char* text)
{
    return QCoreApplication::translate("hueloom", text);
}

QString wrongTargetMessage(const GameFile& file, const QString& target)
{
    if (file.loadedPath().empty())
        return tr("Not saved: no file was loaded, and saving would replace the lines of %1. "
                  "Use Save As to choose a file")
            .arg(target);
    return tr("Not saved: Hueloom.INI names %1, but the lines being saved come from %2. "
              "Use Save As to choose a file")
        .arg(target, displayPath(file.loadedPath()));
}

// Writes the buffer; when the target is the loaded file and another program
// changed it since the load, reads it again, places the name line in it
// again and tries once more, so that program's changes are kept.
void write(GameFile& file, const os::Path& target, std::string_view nameLineText, bool added, SaveOutcome& outcome)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const bool loadedFile = file.isLoadedFile(target);
        const os::Status status = replaceFile(
            target, [&file](const GameBuffer::Sink& sink) { return file.document.buffer.writeTo(sink); },
            loadedFile ? file.loadedVersion() : std::nullopt);
        if (status.ok()) {
            if (loadedFile)
                file.noteSaved();
            outcome.written = true;
            QStringList notices;
            if (added)
                notices << tr("The file had no line with \"name=\"; the name was added as its last line");
            if (attempt > 0)
                notices << tr("The file was changed by another program since it was loaded; those changes were kept");
            outcome.notice = notices.join(QStringLiteral(". "));
            return;
        }
        if (status.code != os::Status::Changed) {
            outcome.error = cannotCreateFileMessage(target, status.reason);
            return;
        }
        if (const std::optional<QString> error = file.LoadFromFile(os::Path(file.loadedPath()))) {
            outcome.error = *error;
            return;
        }
        file.document.FindNameLine();
        added = file.document.putNameLine(nameLineText) == NamePlacement::Added;
    }
    outcome.error = cannotCreateFileMessage(target, tr("it kept changing while it was saved").toStdString());
}

} // namespace

SaveOutcome saveToPreferredFile(GameFile& file, std::string_view nameLineText)
{
    const QString target = readPreferredFile();
    const bool added = file.document.putNameLine(nameLineText) == NamePlacement::Added;
    SaveOutcome outcome;
    if (target == kNoPreferredFile)
        return outcome;
    if (!file.isLoadedFile(pathFromText(target))) {
        outcome.error = wrongTargetMessage(file, target);
        return outcome;
    }
    write(file, pathFromText(target), nameLineText, added, outcome);
    return outcome;
}

SaveOutcome saveAs(GameFile& file, std::string_view nameLineText,
                   const std::function<std::optional<os::Path>()>& chooseTarget)
{
    const bool added = file.document.putNameLine(nameLineText) == NamePlacement::Added;
    SaveOutcome outcome;
    if (const std::optional<os::Path> target = chooseTarget())
        write(file, *target, nameLineText, added, outcome);
    return outcome;
}

} // namespace hueloom
