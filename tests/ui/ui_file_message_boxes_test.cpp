// Everything the window can say about a file, in every language it speaks:
// each sentence translated, each datum in its place, and the whole shown in
// the box the window shows it in, wrapped within the screen. Run at scale 1
// and, with -scale 2, at 200 % (see CMakeLists.txt).
#include "files/file_result.h"
#include "ui/file_messages.h"
#include "ui/guarded_application.h"
#include "ui/languages.h"
#include "window_fixture.h"
#include "words/file_words.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <cstring>
#include <vector>

using hueloom::FileResult;
using hueloom::os::Status;
using What = FileResult::What;
using Notice = FileResult::Notice;
using Fault = hueloom::os::CopyFault;

namespace {

// A message as the window builds it, and the data it must show.
struct Case {
    FileResult result;
    QStringList data;
    bool notices = false;  // noticesMessage, told in an information box; else failureMessage
};

hueloom::os::Path at(const QString& path)
{
    return pathFromText(path);
}

// Paths as long as games make them, where the box can break a line: at
// each space, and on POSIX after each slash (a line breaks at no backslash).
// The copies beside a file are named as files/os names them.
#ifdef Q_OS_WIN
const QString kFolder = QStringLiteral("C:/Users/Joanna Kowalska-Nowak/Documents/My Games/Hueloom Arena/baseq3");
const QString kOther = QStringLiteral("D:/SteamLibrary/steamapps/common/Hueloom Arena/baseq3/autoexec_multiplayer.cfg");
const QString kIni = QStringLiteral("C:/Users/Joanna Kowalska-Nowak/AppData/Roaming/Hueloom/Hueloom.INI");
#else
const QString kFolder = QStringLiteral(
    "/home/joanna.kowalska-nowak/.local/share/Steam/steamapps/compatdata/2280/pfx/drive_c/users/steamuser/"
    "Documents/My Games/Hueloom Arena/baseq3");
const QString kOther = QStringLiteral(
    "/home/joanna.kowalska-nowak/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/"
    "HueloomArena/baseq3/autoexec_multiplayer.cfg");
const QString kIni = QStringLiteral("/home/joanna.kowalska-nowak/.config/Hueloom.INI");
#endif
const QString kGame = kFolder + QStringLiteral("/settings.cfg");
const QString kNewCopy = kFolder + QStringLiteral("/.~hueloom-3f2a9c1d-k2J9xQ.new");
const QString kOldCopy = kFolder + QStringLiteral("/.~hueloom-3f2a9c1d-k2J9xQ.old");
const QString kKeptCopy = kFolder + QStringLiteral("/.~hueloom-3f2a9c1d-Wm4TqZ.kept");
const QString kSystem = QStringLiteral("No space left on device");

QString shown(const QString& path)
{
    return shownPath(at(path));
}

FileResult failure(What what, const QString& path, const Status& cause = {}, const QString& loaded = {})
{
    FileResult result = FileResult::failure(what, at(path), cause);
    result.loaded = at(loaded);
    return result;
}

// A step's fact with every datum a sentence may take; each sentence uses
// its own.
Status cause(Status::Code code, bool written = false)
{
    Status status = Status::of(code, at(kNewCopy), at(kOldCopy));
    status.system = kSystem.toStdString();
    status.lost = 4096;
    status.written = written;
    return status;
}

QStringList causeData(const Status& status)
{
    switch (status.code) {
    case Status::Failed:
    case Status::FolderNotSynced:
        return {kSystem};
    case Status::CutSaveUntrusted:
        return {shown(kNewCopy), shown(kOldCopy)};
    case Status::CopiesKept:
        return {kSystem, shown(kNewCopy), shown(kOldCopy)};
    case Status::CutSaveNoCopies:
    case Status::CleanUpLeft:
        return {shown(kNewCopy)};
    case Status::CutSaveNotUndone:
    case Status::NewContentKept:
    case Status::TheirsKept:
        return {kSystem, shown(kNewCopy)};
    case Status::KeptChanging:
        return {QStringLiteral("4096")};
    case Status::LockHeld:
        return {QStringLiteral("30")};
    default:
        return {};
    }
}

std::vector<Case> cases()
{
    std::vector<Case> all;
    const auto add = [&all](const FileResult& result, const QStringList& data) { all.push_back({result, data}); };
    const QStringList game{shown(kGame)};

    // Every failure, with a cause where it takes one.
    add(failure(What::CannotOpen, kGame), game);
    add(failure(What::TooLarge, kGame), game);
    add(failure(What::CannotCreate, kGame), game);
    add(failure(What::ChangedByAnotherProgram, kGame), game);
    FileResult written = failure(What::WrittenMeanwhile, kGame);
    add(written, game);
    written.keptCopy = at(kKeptCopy);
    add(written, {shown(kGame), shown(kKeptCopy)});
    add(failure(What::NoFileLoaded, kGame), game);
    add(failure(What::NotTheLoadedFile, kGame, {}, kOther), {shown(kGame), shown(kOther)});
    add(failure(What::NotTheLoadedFileAfterSaveAs, kGame, {}, kOther), {shown(kGame), shown(kOther)});
    add(failure(What::NoFileStored, kIni, {}, kGame), {shown(kIni), shown(kGame)});
    add(failure(What::PreferencesUnreadable, kIni, Status::of(Status::NotRegular)), {shown(kIni)});
    add(failure(What::PreferencesUnreadable, kIni, Status::failed(kSystem.toStdString()), kGame),
        {shown(kIni), kSystem, shown(kGame)});
    add(failure(What::PreferencesUnwritable, kIni, Status::of(Status::CutSaveNoCopies, at(kNewCopy))),
        {QStringLiteral("Hueloom.INI"), shown(kNewCopy)});
    add(failure(What::LineBreakInFileName, kIni), {QStringLiteral("Hueloom.INI")});

    // Every cause, as a save's (OwnFileOwnedByOther is the last code), and as what
    // failed after the new version was in place. Whoever holds the lock, as
    // far as the system tells.
    for (int code = Status::Failed; code <= Status::OwnFileOwnedByOther; ++code) {
        for (const bool inPlace : {false, true}) {
            const Status why = cause(Status::Code(code), inPlace);
            add(failure(What::CannotCreate, kGame, why), game + causeData(why));
        }
    }
    for (const hueloom::os::LockHolder& holder :
         {hueloom::os::LockHolder{48213, {}}, hueloom::os::LockHolder{48213, "hueloom-cli"}}) {
        Status held = cause(Status::LockHeld);
        held.holder = holder;
        QStringList data = game + causeData(held) << QStringLiteral("48213");
        if (!holder.program.empty())
            data << QStringLiteral("hueloom-cli");
        add(failure(What::CannotOpen, kGame, held), data);
    }

    // Every notice, every reason a copy is left alone, and all at once.
    FileResult loaded = failure(What::Done, kGame);
    for (const Notice notice : {Notice::CutSaveFinished, Notice::CutSaveUndone, Notice::CutSaveLeft,
                                Notice::NameLineAdded, Notice::OtherProgramsChangesKept}) {
        FileResult told = loaded;
        told.notices = {notice};
        const bool namesFile = notice != Notice::NameLineAdded && notice != Notice::OtherProgramsChangesKept;
        all.push_back({told, namesFile ? game : QStringList(), true});
    }
    for (const Fault fault : {Fault::NotRegular, Fault::Unreadable, Fault::OtherNames, Fault::OthersMayWrite,
                              Fault::ForeignOwner, Fault::ForAnotherFile, Fault::NotWhole}) {
        FileResult told = loaded;
        told.ignoredCopies = {{at(kOldCopy), fault}};
        all.push_back({told, {shown(kGame), shown(kOldCopy)}, true});
    }
    FileResult leftAsChanged = loaded;
    leftAsChanged.notices = {Notice::CutSaveLeftAsChanged};
    leftAsChanged.ignoredCopies = {{at(kNewCopy), Fault::FileChangedSince}};
    all.push_back({leftAsChanged, {shown(kGame), shown(kNewCopy)}, true});
    loaded.notices = {Notice::CutSaveFinished, Notice::NameLineAdded, Notice::OtherProgramsChangesKept};
    loaded.ignoredCopies = {{at(kOldCopy), Fault::OthersMayWrite}, {at(kNewCopy), Fault::ForeignOwner}};
    all.push_back({loaded, {shown(kGame), shown(kOldCopy), shown(kNewCopy)}, true});
    return all;
}

// The window's translation of each sentence the table takes for a message;
// those that come back as the English are noted.
hueloom::words::Wording noting(QStringList& untranslated)
{
    return {[&untranslated](const char* english, int count) {
                const std::string translated =
                    QCoreApplication::translate(hueloom::words::kContext, english, nullptr, count).toStdString();
                if (translated == hueloom::words::english().translate(english, count))
                    untranslated << QString::fromUtf8(english);
                return translated;
            },
            [](const hueloom::os::Path& path) { return shownPath(path).toStdString(); }};
}

// What keeps a shown box's text from being read whole on its screen.
QStringList cuts(const QMessageBox& box)
{
    QStringList found;
    const QRect screen = box.screen()->availableGeometry();
    // Where it stands is the window manager's to say; how wide, the box's.
    if (const int width = box.frameGeometry().width(); width > screen.width())
        found << QStringLiteral("the box is %1 pixels wide, the screen %2").arg(width).arg(screen.width());
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QRect room = label->contentsRect();
    if (!label->wordWrap())
        found << QStringLiteral("the text does not wrap");
    if (const int needed = label->heightForWidth(room.width()); needed > room.height())
        found << QStringLiteral("the text needs %1 pixels of height, the box gives %2").arg(needed).arg(room.height());
    // The label lays its text out in a document of its own, laid out by now
    // at the label's width: a word wider than that would run out of the box.
    const auto* document = label->findChild<QTextDocument*>();
    if (!document)
        return found << QStringLiteral("the label has no document to measure");
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.naturalTextWidth() > room.width())
                found << QStringLiteral("\"%1\" takes %2 of %3 pixels")
                             .arg(block.text().mid(line.textStart(), line.textLength()))
                             .arg(line.naturalTextWidth())
                             .arg(room.width());
        }
    }
    return found;
}

// The box as TForm1::showFailure and showNotices make it: over the window,
// with the program's title and the message ended by a full stop.
QStringList cutsWhenShown(QWidget* window, QMessageBox::Icon icon, const QString& message)
{
    QMessageBox box(icon, GuardedApplication::title(), message + QLatin1Char('.'), QMessageBox::Ok, window);
    box.show();
    return cuts(box);
}

// One line each: a failure message keeps only its start.
void verifyNone(const QStringList& found)
{
    for (const QString& problem : found)
        qWarning().noquote() << problem;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 faults, above").arg(found.size())));
}

} // namespace

class FileMessageBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theWindowShowsAFailureInTheBoxMeasured();
    void everyMessageIsTranslatedAndFitsItsBox_data();
    void everyMessageIsTranslatedAndFitsItsBox();
    void aNameWiderThanTheBoxShowsWhole();
};

void FileMessageBoxesTest::init()
{
    installTranslators(*qApp, kEnglish);
}

// A file on the command line that is not there: the window's own box, as
// cutsWhenShown() rebuilds it for every message.
void FileMessageBoxesTest::theWindowShowsAFailureInTheBoxMeasured()
{
    QCOMPARE(installTranslators(*qApp, QStringLiteral("ru")), QStringLiteral("ru"));
    QTemporaryDir home;
    const QString missing = home.filePath(QStringLiteral("Documents/My Games/Hueloom Arena/baseq3/settings.cfg"));
    QString text = QStringLiteral("<no box>");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList found;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            icon = box->icon();
            found = cuts(*box);
            box->button(QMessageBox::Ok)->click();
        }
    });
    poll.start(5);
    TForm1 form;
    form.openAtStart(missing);
    form.show();
    QTRY_VERIFY(icon != QMessageBox::NoIcon);
    QVERIFY2(text.startsWith(QStringLiteral("Не удаётся открыть файл ") + QDir::toNativeSeparators(missing)),
             qPrintable(text));
    QVERIFY(text.endsWith(u'.'));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void FileMessageBoxesTest::everyMessageIsTranslatedAndFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << kEnglish;
    for (const Language& language : translatedLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

void FileMessageBoxesTest::everyMessageIsTranslatedAndFitsItsBox()
{
    QFETCH(QString, language);
    const bool english = language == kEnglish;
    QCOMPARE(installTranslators(*qApp, language), english ? QString() : language);
    Window window;
    const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
    QStringList found;
    for (const Case& shownCase : cases()) {
        const auto words = [&shownCase](const hueloom::words::Wording& wording) {
            return QString::fromStdString(shownCase.notices ? hueloom::words::noticesText(shownCase.result, wording)
                                                            : hueloom::words::failureText(shownCase.result, wording));
        };
        const QString source = words(hueloom::words::english());
        const auto fault = [&](const QString& what) { found << "\"" + source + "\": " + what; };
        QStringList untranslated;
        const QString message =
            shownCase.notices ? noticesMessage(shownCase.result) : failureMessage(shownCase.result);
        const QString checked = words(noting(untranslated));
        if (message.isEmpty() || checked != message)
            fault("the window says \"" + message + "\", the table \"" + checked + "\"");
        for (const QString& sentence : english ? QStringList() : untranslated)
            fault("\"" + sentence + "\" is not translated");
        if (const QRegularExpressionMatch left = placeholder.match(message); left.hasMatch())
            fault(left.captured() + " is left in \"" + message + "\"");
        for (const QString& datum : shownCase.data) {
            if (!message.contains(datum))
                fault("\"" + message + "\" leaves out " + datum);
        }
        const QMessageBox::Icon icon = shownCase.notices ? QMessageBox::Information : QMessageBox::Critical;
        for (const QString& cut : cutsWhenShown(&window.form, icon, message))
            fault(cut + " in \"" + message + "\"");
    }
    verifyNone(found);
}

// A file name wider than the box's widest line. QMessageBox asks its label
// to break such a word anywhere, but the label puts back its own wrap mode
// when it lays the text out, and the name runs out of the box; at 100 % the
// box grows to hold it, at 200 % on this screen it cannot.
void FileMessageBoxesTest::aNameWiderThanTheBoxShowsWhole()
{
    Window window;
    const QString game =
        kFolder + QStringLiteral("/autoexec_multiplayer_competitive_ranked_season_2024_winter_keybinds.cfg");
    const QString message = failureMessage(failure(What::NotTheLoadedFile, game, {}, kOther));
    const QStringList found = cutsWhenShown(&window.form, QMessageBox::Critical, message);
    if (window.form.devicePixelRatio() > 1)
        QEXPECT_FAIL("", "the window shows a name wider than its box cut off", Continue);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The screen's scale is read at start: -scale 2 sets it, as wine passes no
// QT_* variable on to a Windows program.
int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    for (auto it = arguments.begin(); it != arguments.end(); ++it) {
        if (std::strcmp(*it, "-scale") == 0 && it + 1 != arguments.end()) {
            qputenv("QT_SCALE_FACTOR", *(it + 1));
            arguments.erase(it, it + 2);
            break;
        }
    }
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    app.setAttribute(Qt::AA_Use96Dpi, true);
    FileMessageBoxesTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "ui_file_message_boxes_test.moc"
