#include "ui/file_messages.h"

#include "core/utf8.h"
#include "files/file_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace {

// The context of these texts' translations.
class FileMessages {
    Q_DECLARE_TR_FUNCTIONS(FileMessages)
};

QString reasonText(const std::string& reason)
{
    return QString::fromStdString(hueloom::printableText(reason));
}

} // namespace

hueloom::os::Path pathFromText(const QString& text)
{
    return hueloom::os::Path(text.toStdU16String());
}

QString textFromPath(const hueloom::os::Path& path)
{
    return QString::fromStdU16String(path.u16string());
}

QString shownPath(const hueloom::os::Path& path)
{
    return QDir::toNativeSeparators(QString::fromStdString(hueloom::displayPath(path)));
}

QString failureMessage(const hueloom::FileResult& result)
{
    using What = hueloom::FileResult::What;
    const QString path = shownPath(result.path);
    const QString loaded = shownPath(result.loaded);
    const QString reason = reasonText(result.reason);
    const QString iniName = QString::fromStdU16String(result.path.filename().u16string());
    switch (result.what) {
    case What::Done:
    case What::NothingWritten:
        return {};
    case What::CannotOpen:
        return reason.isEmpty() ? FileMessages::tr("Cannot open file %1").arg(path)
                                : FileMessages::tr("Cannot open file %1: %2").arg(path, reason);
    case What::TooLarge:
        return FileMessages::tr("Cannot open file %1: too large").arg(path);
    case What::CannotCreate:
        return reason.isEmpty() ? FileMessages::tr("Cannot create file %1").arg(path)
                                : FileMessages::tr("Cannot create file %1: %2").arg(path, reason);
    case What::ChangedByAnotherProgram:
        return FileMessages::tr("Cannot create file %1: another program kept changing it while it was saved").arg(path);
    case What::WrittenMeanwhile:
        if (result.keptCopy.empty())
            return FileMessages::tr(
                "Not saved whole: another program wrote into %1 while it was saved, so it holds neither "
                "version")
                .arg(path);
        return FileMessages::tr(
            "Not saved whole: another program wrote into %1 while it was saved, so it holds neither version; "
            "what it held before the save is kept in %2")
            .arg(path, shownPath(result.keptCopy));
    case What::NoFileLoaded:
        return FileMessages::tr(
            "Not saved: no settings file is open, and saving would replace everything in %1 with the name "
            "alone. Open the game's settings file with File > Open first")
            .arg(path);
    // The advice names the command that helps: right after a Save As,
    // another Save As does not.
    case What::NotTheLoadedFile:
        return FileMessages::tr(
            "Not saved: Save writes to %1, but the settings you are saving come from %2, and they would "
            "replace those of %1. To save into %2, choose it with File > Save As")
            .arg(path, loaded);
    case What::NotTheLoadedFileAfterSaveAs:
        return FileMessages::tr(
            "Not saved: Save writes to %1, but the settings you are saving come from %2, and they would "
            "replace those of %1. To make Save write to a file, open that file with File > Open")
            .arg(path, loaded);
    case What::NoFileStored:
        return FileMessages::tr(
            "Not saved: Save writes to the file that %1 names, and it names none. To save into %2, choose "
            "it with File > Save As")
            .arg(path, loaded);
    case What::PreferencesUnreadable:
        if (result.loaded.empty())
            return FileMessages::tr("Not saved: Save writes to the file that %1 names, and it cannot be read: %2")
                .arg(path, reason);
        return FileMessages::tr(
            "Not saved: Save writes to the file that %1 names, and it cannot be read: %2. To save into %3, "
            "choose it with File > Save As")
            .arg(path, reason, loaded);
    case What::PreferencesUnwritable:
        return FileMessages::tr("Unable to write to %1: %2").arg(iniName, reason);
    case What::LineBreakInFileName:
        return FileMessages::tr("Unable to write to %1: a file name with a line break cannot be stored").arg(iniName);
    }
    return {};
}

QString copyFaultText(hueloom::os::CopyFault fault)
{
    using Fault = hueloom::os::CopyFault;
    switch (fault) {
    case Fault::None:
    case Fault::Missing:
        return {};
    case Fault::NotRegular:
        return FileMessages::tr("it is not a regular file");
    case Fault::Unreadable:
        return FileMessages::tr("it cannot be read");
    case Fault::OtherNames:
        return FileMessages::tr("it has other names");
    case Fault::OthersMayWrite:
        return FileMessages::tr("other users may change it");
    case Fault::ForeignOwner:
        return FileMessages::tr("another user owns it");
    case Fault::ForAnotherFile:
        return FileMessages::tr("it was made for another file");
    case Fault::NotWhole:
        return FileMessages::tr("it is not whole");
    }
    return {};
}

QString noticesMessage(const hueloom::FileResult& result)
{
    using Notice = hueloom::FileResult::Notice;
    QStringList said;
    for (const hueloom::os::IgnoredCopy& copy : result.ignoredCopies)
        said << FileMessages::tr("A copy beside %1 was left alone, as it may not be a copy of this file: %2 (%3)")
                    .arg(shownPath(result.path), shownPath(copy.path), copyFaultText(copy.why));
    for (const Notice notice : result.notices) {
        switch (notice) {
        case Notice::CutSaveFinished:
            said << FileMessages::tr(
                "A save of %1 was cut off before it ended; it has been finished, and the file holds that "
                "save's name")
                        .arg(shownPath(result.path));
            break;
        case Notice::CutSaveUndone:
            said << FileMessages::tr(
                "A save of %1 was cut off before it ended; it has been undone, and the file holds what it "
                "held before")
                        .arg(shownPath(result.path));
            break;
        case Notice::CutSaveLeft:
            said << FileMessages::tr(
                "A save of %1 was cut off before it ended; the next Save or Open finishes it")
                        .arg(shownPath(result.path));
            break;
        case Notice::NameLineAdded:
            said << FileMessages::tr("The file had no line with \"name=\"; the name was added as its last line");
            break;
        case Notice::OtherProgramsChangesKept:
            said << FileMessages::tr(
                "The file was changed by another program since it was loaded; those changes were kept");
            break;
        case Notice::ReplacedLineWithOtherKey:
            // The window asked before the save.
            break;
        }
    }
    return said.join(QStringLiteral(". "));
}
