#include "ui/unit1.h"

#include "core/name_decoder.h"
#include "core/name_encoder.h"
#include "files/preferences.h"
#include "files/saving.h"
#include "ui/file_messages.h"
#include "ui/name_swatch.h"
#include "ui_tform1.h"

#include <QLocale>
#include <QTime>
#include <QTimer>

namespace {

// A game writes its settings in several steps, and may write again a moment
// after it exits: the name is written again once the file has stayed as it
// is this long.
constexpr int kQuietTime = 1000;  // ms
// Another program holding the file (its lock, or open for writing) is
// asked again this often, at most this many times, so the window never waits.
constexpr int kBusyRetries = 60;
// Long enough to be read on coming back from the game.
constexpr int kKeptNameMessageTime = 60000;  // ms

} // namespace

void TForm1::KeepMyName1Click(bool keep)
{
    const hueloom::FileResult written = hueloom::writeKeepName(keep);
    if (!written.ok()) {
        const QSignalBlocker quiet(ui->KeepMyName1);
        ui->KeepMyName1->setChecked(!keep);
        showFailure(failureMessage(written));
        return;
    }
    keepNameStopped_ = false;
}

// Each change of the file while a put-back waits starts the quiet time again.
void TForm1::keepNameOnceQuiet()
{
    if (!keepNameQuiet_) {
        keepNameQuiet_ = new QTimer(this);
        keepNameQuiet_->setObjectName(QStringLiteral("KeepNameQuiet"));
        keepNameQuiet_->setSingleShot(true);
        keepNameQuiet_->setInterval(kQuietTime);
        connect(keepNameQuiet_, &QTimer::timeout, this, &TForm1::keepNameNow);
    }
    keepNameSeen_ = hueloom::os::identityOf(gameFile_.loadedPath());
    keepNameTries_ = 0;
    keepNameQuiet_->start();
}

// Never waits: a file that changed, is locked or open for writing is looked
// at again later; what the game wrote is read again and only then decided on.
void TForm1::keepNameNow()
{
    const hueloom::os::Path& path = gameFile_.loadedPath();
    if (path.empty() || !savedName_ || !ui->KeepMyName1->isChecked() || keepNameStopped_)
        return;
    const std::optional<hueloom::os::FileIdentity> now = hueloom::os::identityOf(path);
    if (!now)
        return;  // gone: the watch says so, and starts again when it is back
    bool busy = now != keepNameSeen_;
    if (!busy) {
        hueloom::os::InputFile file;
        // A look takes the lock only where it is free.
        busy = file.open(path, hueloom::os::InputFile::Purpose::Look).ok()
               && (!file.isLocked() || file.writersNow() == hueloom::os::Writers::StillOpen);
    }
    if (busy) {
        keepNameSeen_ = now;
        if (++keepNameTries_ < kBusyRetries) {
            keepNameQuiet_->start();
            return;
        }
        statusBar()->showMessage(tr("Your name was not written again: another program kept the file busy"),
                                 kKeptNameMessageTime);
        return;
    }
    const hueloom::NameLook look = hueloom::lookAtName(path);
    if (!look.read.ok() || !hueloom::otherNamePutBack(*savedName_, look.name) || look.version == keepNameAnswered_)
        return;
    keepNameAnswered_ = look.version;
    const QString theirs = keptNameText(look.name);

    // Saving what the window shows would save the player's edits behind
    // their back; saving the name the file had would undo them on screen.
    const std::string nameLine = "name=" + *savedName_;
    if (hueloom::NameEncoder(ui->RichEdit4->richText()).nameLineText() != nameLine) {
        statusBar()->showMessage(tr("The game put back '%1'. Not written again: the name in the window has "
                                    "changed since it was saved")
                                     .arg(theirs),
                                 kKeptNameMessageTime);
        return;
    }
    if (!keepNameLimit_.allow(hueloom::PutBackLimit::Clock::now())) {
        keepNameStopped_ = true;
        statusBar()->showMessage(tr("The name was put back three times within a minute; another program keeps "
                                    "its own name there. Hueloom writes yours again only after you save"),
                                 kKeptNameMessageTime);
        return;
    }
    const hueloom::FileResult saved = hueloom::saveToPreferredFile(gameFile_, nameLine, savedAsSinceLoad_);
    if (!saved.ok()) {
        statusBar()->showMessage(tr("Your name could not be written again: %1").arg(failureMessage(saved)),
                                 kKeptNameMessageTime);
        return;
    }
    setCurrentFile(textFromPath(gameFile_.loadedPath()), FileChange::Saved);
    statusBar()->showMessage(tr("Your name was written again at %1; the game had written '%2'")
                                 .arg(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat), theirs),
                             kKeptNameMessageTime);
}

// As the game shows it, without its colours.
QString TForm1::keptNameText(const std::optional<std::string>& encoded) const
{
    return encoded ? plainName(hueloom::nameAsTheGameShows(*encoded)) : QString();
}
