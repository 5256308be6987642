#include "save_commands.h"

#include "game_file_io.h"
#include "preferences.h"

namespace hueloom {
namespace {

QString placeNameLine(GameFile& file, std::string_view nameLineText)
{
    if (file.document.putNameLine(nameLineText) == NamePlacement::Added)
        return QStringLiteral("The file had no line with \"name=\"; the name was added as its last line");
    return {};
}

QString wrongTargetMessage(const GameFile& file, const QString& target)
{
    if (file.loadedPath().isEmpty())
        return QStringLiteral("Not saved: no file was loaded, and saving would replace the lines of %1. "
                              "Use Save As to choose a file")
            .arg(target);
    return QStringLiteral("Not saved: Hueloom.INI names %1, but the lines being saved come from %2. "
                          "Use Save As to choose a file")
        .arg(target, file.loadedPath());
}

void write(const GameFile& file, const QString& target, SaveOutcome& outcome)
{
    outcome.written = writeGameFile(file.document.buffer, target);
    if (!outcome.written)
        outcome.error = cannotCreateFileMessage(target);
}

} // namespace

SaveOutcome saveToPreferredFile(GameFile& file, std::string_view nameLineText)
{
    const QString target = readPreferredFile();
    SaveOutcome outcome;
    outcome.notice = placeNameLine(file, nameLineText);
    if (target == kNoPreferredFile)
        return outcome;
    if (target != file.loadedPath()) {
        outcome.error = wrongTargetMessage(file, target);
        return outcome;
    }
    write(file, target, outcome);
    return outcome;
}

SaveOutcome saveAs(GameFile& file, std::string_view nameLineText,
                   const std::function<std::optional<QString>()>& chooseTarget)
{
    SaveOutcome outcome;
    outcome.notice = placeNameLine(file, nameLineText);
    if (const std::optional<QString> target = chooseTarget())
        write(file, *target, outcome);
    return outcome;
}

} // namespace hueloom
