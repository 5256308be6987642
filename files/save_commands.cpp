/*
 * Puts the name line into the loaded document, then writes its buffer to the stored path or to a
 * chosen one. Save first compares the stored path with the loaded one and returns an error where
 * they differ; Save As takes whatever target it is given. Both end in the same write, which fills
 * the outcome.
 */
#include "save_commands.h"

#include "game_file_io.h"
#include "preferences.h"

#include <QCoreApplication>

#include <utility>

namespace hueloom {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SaveCommands", text);
}

// The advice names the command that helps: right after a Save As, or with
// nothing loaded, another Save As does not.
QString wrongTargetMessage(const GameFile& file, const QString& target, bool afterSaveAs)
{
    if (file.loadedPath().isEmpty())
        return tr("Not saved: no settings file is open, and saving would replace everything in %1 "
                  "with the name alone. Open the game's settings file with File > Open first")
            .arg(target);
    // Both paths go in with one call, so a "%2" inside the first is not taken for a placeholder.
    // Below, arg applies to the advice alone, for the same reason.
    const QString mismatch = tr("Not saved: Save writes to %1, but the settings you are saving come from %2, "
                                "and they would replace those of %1. ")
                                 .arg(target, file.loadedPath());
    if (afterSaveAs)
        return mismatch + tr("To make Save write to a file, open that file with File > Open");
    return mismatch + tr("To save into %1, choose it with File > Save As").arg(file.loadedPath());
}

void write(GameFile& file, const QString& target, SaveOutcome& outcome)
{
    outcome.written = writeGameFile(file.document.buffer, target);
    // The flag is cleared only after a successful write: a failed one leaves it set, and the
    // notice comes with the next that succeeds.
    if (!outcome.written)
        outcome.error = cannotCreateFileMessage(target);
    else if (std::exchange(file.document.nameLineAddedUnwritten, false))
        outcome.notice = tr("The file had no line with \"name=\"; the name was added as its last line");
}

} // namespace

SaveOutcome saveToPreferredFile(GameFile& file, std::string_view nameLineText, bool afterSaveAs)
{
    const QString target = readPreferredFile();
    SaveOutcome outcome;
    // Placed before any check, so the buffer holds the name even when nothing is written.
    file.document.putNameLine(nameLineText);
    if (target == kNoPreferredFile)
        return outcome;
    if (target != file.loadedPath()) {
        outcome.error = wrongTargetMessage(file, target, afterSaveAs);
        return outcome;
    }
    write(file, target, outcome);
    return outcome;
}

SaveOutcome saveAs(GameFile& file, std::string_view nameLineText,
                   const std::function<std::optional<QString>()>& chooseTarget)
{
    SaveOutcome outcome;
    file.document.putNameLine(nameLineText);
    if (const std::optional<QString> target = chooseTarget())
        write(file, *target, outcome);
    return outcome;
}

} // namespace hueloom
