// The window in each of its languages: every caption fits its control, every
// menu's keys are distinct, every count takes its plural form, and the
// language follows the system or the user's choice. The Names menu and the
// Kept Names window fit at 100 % and, in a run of their own, at 200 %.
#include "core/preview_length_scan.h"
#include "files/kept_names.h"
#include "files/preferences.h"
#include "ui/file_messages.h"
#include "ui/help_viewer.h"
#include "ui/languages.h"
#include "ui/names_window.h"
#include "ui/status_bar.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTextDocument>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QStyleOptionToolButton>

#include <cmath>

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void everyCaptionFits_data();
    void everyCaptionFits();
    void colourCaptionsKeepClearOfTheEdge_data();
    void colourCaptionsKeepClearOfTheEdge();
    void everyMenuHasDistinctKeys_data();
    void everyMenuHasDistinctKeys();
    void theNamesMenuAndWindowFit_data();
    void theNamesMenuAndWindowFit();
    void theBarShowsTheFileAndTheWholeName_data();
    void theBarShowsTheFileAndTheWholeName();
    void everyLetterWarningIsReadableFromTheKeyboard_data();
    void everyLetterWarningIsReadableFromTheKeyboard();
    void everyCountTakesItsPluralForm_data();
    void everyCountTakesItsPluralForm();
    void theSystemsLanguageIsFollowedUnlessOneIsChosen();
    void theChosenLanguageIsKeptInHueloomIni();
    void theGuideIsTheLanguagesWhereThereIsOne();
    void screenshots();
};

namespace {

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << kEnglish;
    for (const Language& language : translatedLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// Where a line of the caption runs past the room its control gives it.
QStringList overruns(const QString& text, const QFontMetrics& metrics, int room, const QString& control)
{
    QStringList found;
    for (const QString& line : text.split(u'\n')) {
        const int width = metrics.horizontalAdvance(line);
        if (width > room)
            found << QStringLiteral("%1: \"%2\" takes %3 of %4 pixels").arg(control, line).arg(width).arg(room);
    }
    return found;
}

// A caption as shown: a single & marks the key, && is an &.
QString shownText(const QString& caption)
{
    return QString(caption).replace(QRegularExpression("&(.)"), "\\1");
}

QStringList menuBarOverruns(const QMenuBar& menus)
{
    const QList<QAction*> titles = menus.actions();
    if (menus.actionGeometry(titles.back()).right() >= menus.width() || menus.heightForWidth(menus.width()) > menus.height())
        return {QStringLiteral("the menu bar does not hold its menus in one row")};
    return {};
}

// The room a button leaves its caption: the style elides what the rest of
// the button's frame, beside the icon, cannot hold.
int captionRoom(const QToolButton& button)
{
    QStyleOptionToolButton option;
    option.initFrom(&button);
    const QRect inside = button.style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, &button);
    const int frame = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &button);
    const int icon = button.icon().actualSize(button.iconSize()).width() + 4;
    return inside.width() - 2 * frame - icon;
}

QStringList captionOverruns(const TForm1& form)
{
    QStringList found;
    for (const QLabel* label : form.findChildren<QLabel*>(QRegularExpression("^Label\\d$")))
        found << overruns(label->text(), label->fontMetrics(), label->contentsRect().width(), label->objectName());
    for (const QToolButton* button : form.findChildren<QToolButton*>(QRegularExpression("^SpeedButton\\d$")))
        found << overruns(button->text(), button->fontMetrics(), captionRoom(*button), button->objectName());
    // The notice breaks its lines itself: none may wrap, and all must show.
    const auto* notice = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    for (QTextBlock block = notice->document()->begin(); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 1)
            found << QStringLiteral("Memo1: \"%1\" wraps").arg(block.text());
    }
    if (notice->verticalScrollBar()->maximum() > 0)
        found << QStringLiteral("Memo1: %1 lines do not all show").arg(notice->blockCount());
    found << menuBarOverruns(*form.menuBar());
    return found;
}

// The key of each caption: the letter after a single &.
QStringList keyClashes(const QString& menu, const QStringList& captions)
{
    QStringList found;
    QHash<QChar, QString> taken;
    for (const QString& text : captions) {
        const QRegularExpressionMatch key = QRegularExpression("&([^&])").match(QString(text).remove("&&"));
        if (!key.hasMatch()) {
            found << QStringLiteral("%1: \"%2\" has no key").arg(menu, text);
            continue;
        }
        const QChar letter = key.captured(1).at(0).toLower();
        if (taken.contains(letter))
            found << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(menu, taken[letter], text, letter);
        taken.insert(letter, text);
    }
    return found;
}

QStringList keyClashes(const QString& menu, const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions) {
        if (!action->isSeparator())
            captions << action->text();
    }
    return keyClashes(menu, captions);
}

// Newest first, the widest name the game takes among them.
const QByteArray kSomeNames = "next\t5\n"
                              "4\t{yellow}WWWWWWWWWWW\n"
                              "3\t{red}B{yellow}ob\n"
                              "2\t{white}Ann\n"
                              "1\t{yellow}Zed\n";

// A preferences folder of the test's own while it lives: the preferences
// the window started with (its recent files), and these kept names.
class KeptNamesFolder
{
public:
    explicit KeptNamesFolder(const QByteArray& names)
        : before_(qgetenv(kVariable))
    {
        const QString preferences = textFromPath(hueloom::preferencesFilePath());
        qputenv(kVariable, home_.path().toLocal8Bit());
        const QString copy = textFromPath(hueloom::preferencesFilePath());
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(preferences, copy);
        write(names);
    }
    ~KeptNamesFolder() { qputenv(kVariable, before_); }
    KeptNamesFolder(const KeptNamesFolder&) = delete;
    KeptNamesFolder& operator=(const KeptNamesFolder&) = delete;

    bool write(const QByteArray& names) const
    {
        QFile file(textFromPath(hueloom::keptNamesFilePath()));
        return file.open(QIODevice::WriteOnly) && file.write(names) == names.size();
    }

private:
#ifdef Q_OS_WIN
    static constexpr const char* kVariable = "APPDATA";
#else
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
#endif
    QTemporaryDir home_;
    QByteArray before_;
};

// A menu widens itself to its widest item and never cuts one; it may take
// the width of the window it drops from, no more, so that it fits wherever
// the window does.
QStringList menuOverruns(const TForm1& form, QMenu* menu)
{
    // Names fills itself as it opens.
    emit menu->aboutToShow();
    const int width = menu->sizeHint().width();
    if (width <= form.width())
        return {};
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            items << shownText(action->text());
    }
    return {QStringLiteral("%1 takes %2 of the window's %3 pixels: %4")
                .arg(shownText(menu->title()))
                .arg(width)
                .arg(form.width())
                .arg(items.join(" | "))};
}

// Each button's caption within its frame, the heading or the hint whole, and
// the window on the screen.
QStringList namesWindowOverruns(const NamesWindow& names)
{
    QStringList found;
    for (const QPushButton* button : names.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        found << overruns(shownText(button->text()), button->fontMetrics(), inside.width(), "button");
    }
    for (const QLabel* label : names.findChildren<QLabel*>()) {
        if (!label->isVisible())
            continue;
        const int room = label->contentsRect().width();
        if (!label->wordWrap()) {
            found << overruns(shownText(label->text()), label->fontMetrics(), room, "heading");
            continue;
        }
        // A wrapped text breaks between words only.
        for (const QString& word : label->text().split(u' '))
            found << overruns(word, label->fontMetrics(), room, "hint");
        if (label->heightForWidth(label->width()) > label->height())
            found << QStringLiteral("hint: \"%1\" needs %2 of %3 pixels' height")
                         .arg(label->text())
                         .arg(label->heightForWidth(label->width()))
                         .arg(label->height());
    }
    const QRect screen = names.screen()->availableGeometry();
    if (!screen.contains(names.geometry()))
        found << QStringLiteral("the window (%1 x %2) is not wholly on the %3 x %4 screen")
                     .arg(names.width())
                     .arg(names.height())
                     .arg(screen.width())
                     .arg(screen.height());
    return found;
}

} // namespace

void TranslationsTest::init()
{
    // The offscreen platform under wine knows no font aliases: Arial is
    // measured as its metric twin, as fontconfig and Windows itself do.
    if (!QFontDatabase::hasFamily("Arial"))
        QFont::insertSubstitution("Arial", "Liberation Sans");
    installTranslators(*qApp, kEnglish);
}

void TranslationsTest::cleanupTestCase()
{
    installTranslators(*qApp, kEnglish);
}

void TranslationsTest::everyCaptionFits_data()
{
    addLanguageRows();
}

void TranslationsTest::everyCaptionFits()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslators(*qApp, language), language == kEnglish ? QString() : language);
    Window window;
    if (language != kEnglish)
        QVERIFY2(window.form.menuBar()->actions().front()->text() != "&File", "no translation was loaded");
    // The form is laid out for Arial's widths, which Liberation Sans shares;
    // other fonts (wine's own) would measure another window.
    const QString family = QFontInfo(window.form.findChild<QLabel*>("Label1")->font()).family();
    if (!family.contains("Arial") && !family.contains("Liberation Sans"))
        QSKIP(qPrintable("the window's fonts are missing here; the labels get " + family));
    QStringList found = captionOverruns(window.form);

    // The budget's longest words keep whole beside the file's name.
    QTest::keyClicks(window.entry, "ABCDEFGHIJK");
    selectWithKeys(window.entry, 3, 3);
    window.form.findChild<QToolButton*>("SpeedButton4")->click();
    const auto* budget = window.form.findChild<QLabel*>("Budget");
    const auto* current = window.form.findChild<QLabel*>("CurrentName");
    QTRY_COMPARE(current->width(), current->sizeHint().width());
    found << overruns(budget->text(), budget->fontMetrics(), budget->contentsRect().width(), "Budget");
    if (budget->geometry().right() >= current->geometry().left())
        found << QStringLiteral("Budget runs under the file's name");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The colour buttons' captions keep clear of their buttons' right edge, as
// of the left one, the same size on all five.
void TranslationsTest::colourCaptionsKeepClearOfTheEdge_data()
{
    addLanguageRows();
}

void TranslationsTest::colourCaptionsKeepClearOfTheEdge()
{
    QFETCH(QString, language);
    installTranslators(*qApp, language);
    Window window;
    const QList<QToolButton*> buttons = window.form.findChildren<QToolButton*>(QRegularExpression("^SpeedButton[13-6]$"));
    QCOMPARE(buttons.size(), 5);
    constexpr int kClearance = 4;
    QStringList found;
    for (const QToolButton* button : buttons) {
        const int width = int(std::ceil(QFontMetricsF(button->font()).horizontalAdvance(button->text())));
        if (width + kClearance > captionRoom(*button))
            found << QStringLiteral("%1: \"%2\" takes %3 of %4 pixels")
                         .arg(button->objectName(), button->text())
                         .arg(width)
                         .arg(captionRoom(*button));
        if (button->font() != buttons.front()->font())
            found << button->objectName() + QStringLiteral(": its caption is drawn in another size than the others'");
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TranslationsTest::everyMenuHasDistinctKeys_data()
{
    addLanguageRows();
}

void TranslationsTest::everyMenuHasDistinctKeys()
{
    QFETCH(QString, language);
    installTranslators(*qApp, language);
    Window window;
    const KeptNamesFolder kept(kSomeNames);
    QStringList found = keyClashes(QStringLiteral("menu bar"), window.form.menuBar()->actions());
    const QList<QMenu*> menus = window.form.findChildren<QMenu*>(QRegularExpression("1$"));
    for (QMenu* menu : menus) {
        // Recent Files and Names fill themselves as they open.
        emit menu->aboutToShow();
        found << keyClashes(menu->title(), menu->actions());
    }
    QCOMPARE(menus.size(), 6);
    // The Kept Names window's heading and buttons; Close takes a key on a
    // GNOME desktop, as Qt's translation words it there.
    window.form.findChild<QAction*>("KeptNames1")->trigger();
    const auto* names = window.form.findChild<NamesWindow*>();
    QStringList captions{QCoreApplication::translate("QGnomeTheme", "&Close")};
    for (const QLabel* label : names->findChildren<QLabel*>()) {
        if (label->buddy())
            captions << label->text();
    }
    for (const QPushButton* button : names->findChildren<QPushButton*>()) {
        if (button->text().contains(u'&'))
            captions << button->text();
    }
    found << keyClashes(names->windowTitle(), captions);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TranslationsTest::theNamesMenuAndWindowFit_data()
{
    addLanguageRows();
}

void TranslationsTest::theNamesMenuAndWindowFit()
{
    QFETCH(QString, language);
    installTranslators(*qApp, language);
    Window window;
    const KeptNamesFolder kept(kSomeNames);
    QStringList found = menuBarOverruns(*window.form.menuBar());
    for (const char* menu : {"Edit1", "Names1"})
        found << menuOverruns(window.form, window.form.findChild<QMenu*>(menu));

    window.form.findChild<QAction*>("KeptNames1")->trigger();
    auto* names = window.form.findChild<NamesWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(names));
    QVERIFY(names->findChild<QLabel*>("NoNamesKept")->isHidden());
    found << namesWindowOverruns(*names);
    // No names: the hint in the list's place.
    QVERIFY(kept.write({}));
    QTRY_VERIFY(names->findChild<QLabel*>("NoNamesKept")->isVisible());
    found << namesWindowOverruns(*names);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// A 20-letter file name and an 11-place name show whole beside the budget's
// longest words and the letters' link, in every language; the colour change
// hint gives way to the count's tool tip. Run at scale 2 as well.
void TranslationsTest::theBarShowsTheFileAndTheWholeName_data()
{
    addLanguageRows();
}

void TranslationsTest::theBarShowsTheFileAndTheWholeName()
{
    QFETCH(QString, language);
    installTranslators(*qApp, language);
    const KeptNamesFolder preferences({});
    QTemporaryDir game;
    const QString settings = game.filePath(QStringLiteral("game-settings-01.cfg"));
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("name=ABCDEFGHIJK\r\n") > 0);
    file.close();
    QVERIFY(hueloom::writePreferredFile(settings.toStdString()).ok());
    Window window;
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    // The budget's longest words, and three letters the game shows as others.
    pasteInto(window.entry, QStringLiteral("€©Ω"));
    QTest::keyClicks(window.entry, "ABCDEFGH");
    selectWithKeys(window.entry, 3, 3);
    window.form.findChild<QToolButton*>("SpeedButton4")->click();

    const auto* budget = window.form.findChild<QLabel*>("Budget");
    const auto* letters = window.form.findChild<QLabel*>("Letters");
    const auto* current = window.form.findChild<QLabel*>("CurrentName");
    QTRY_COMPARE(current->width(), current->sizeHint().width());
    QTextDocument drawn;
    drawn.setHtml(current->text());
    const QString expected = NameStatusBar::tr("%1: %2").arg("game-settings-01.cfg", " ABCDEFGHIJK ");
    QCOMPARE(drawn.toPlainText(), expected);
    QStringList found = overruns(budget->text(), budget->fontMetrics(), budget->contentsRect().width(), "Budget");
    QTextDocument link;
    link.setHtml(letters->text());
    found << overruns(link.toPlainText(), letters->fontMetrics(), letters->contentsRect().width(), "Letters");
    if (budget->geometry().right() >= letters->geometry().left() || letters->geometry().right() >= current->geometry().left())
        found << QStringLiteral("the budget, the letters and the file's name overlap");
    const QSizeGrip* grip = window.form.statusBar()->findChild<QSizeGrip*>();
    if (current->geometry().right() >= grip->geometry().left())
        found << QStringLiteral("the file's name runs under the grip");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // The hint that gave way is in the count's tool tip, and read out.
    const QString hint = NameStatusBar::tr("a colour change takes one place");
    QVERIFY2(budget->toolTip().endsWith(hint), qPrintable(budget->toolTip()));
    QVERIFY(budget->text().contains(hint) || budget->accessibleDescription() == budget->toolTip());
}

// However many letters the game shows differently, the bar shows their
// notes whole, or a short link that Tab reaches and Enter opens to the whole
// list; a screen reader gets the whole list too. Run at scale 2 as well.
void TranslationsTest::everyLetterWarningIsReadableFromTheKeyboard_data()
{
    addLanguageRows();
}

void TranslationsTest::everyLetterWarningIsReadableFromTheKeyboard()
{
    QFETCH(QString, language);
    installTranslators(*qApp, language);
    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.entry->setFocus();
    pasteInto(window.entry, QStringLiteral("A€©°\U0001F600中é"));
    auto* letters = window.form.findChild<QLabel*>("Letters");
    QCoreApplication::processEvents();
    const QStringList notes = letters->toolTip().split(QStringLiteral(" · "));
    QCOMPARE(notes.size(), 5);
    QCOMPARE(QAccessible::queryAccessibleInterface(letters)->text(QAccessible::Name), letters->toolTip());
    QTextDocument shown;
    shown.setHtml(letters->text());
    const QString visible = letters->textFormat() == Qt::PlainText ? letters->text() : shown.toPlainText();
    QVERIFY2(letters->fontMetrics().horizontalAdvance(visible) <= letters->contentsRect().width(), qPrintable(visible));
    QVERIFY2(!visible.contains(u'…'), qPrintable(visible));
    // The pictures for the README and the guide, at each scale the test runs.
    if (language == kEnglish || language == QStringLiteral("de"))
        QVERIFY(window.form.grab().save(QStringLiteral(HUELOOM_SCREENSHOT_DIR "/hueloom-letter-notes-%1-%2x.png")
                                            .arg(language)
                                            .arg(window.form.devicePixelRatio())));
    if (visible == letters->toolTip())
        return;

    for (int i = 0; i < 16 && QApplication::focusWidget() != letters; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), letters);
    QString listed = QStringLiteral("<no box>");
    QTimer::singleShot(0, [&listed] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            listed = box->text();
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    QTest::keyClick(letters, Qt::Key_Return);
    for (const QString& note : notes)
        QVERIFY2(listed.contains("\n" + note), qPrintable(listed));
}

// The status bar's counts, in the form each number asks for: English has its
// own plural forms, French counts nought as one, Polish and Russian have three.
void TranslationsTest::everyCountTakesItsPluralForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<QString>("savedText");
    QTest::addColumn<QString>("budgetText");
    QTest::newRow("en 1") << kEnglish << 1 << 1 << "1 letter will be saved · 1 left out"
                          << "11 of 11 places used · 1 character left out";
    QTest::newRow("en 2") << kEnglish << 12 << 2 << "12 letters will be saved · 2 left out"
                          << "11 of 11 places used · 2 characters left out";
    QTest::newRow("de") << "de" << 1 << 3 << "1 Zeichen wird gespeichert · 3 weggelassen"
                        << "11 von 11 Stellen belegt · 3 Zeichen weggelassen";
    QTest::newRow("fr") << "fr" << 0 << 2 << "0 lettre sera enregistrée · 2 omises"
                        << "Places utilisées : 11 sur 11 · 2 caractères omis";
    QTest::newRow("es") << "es" << 1 << 4 << "Se guardará 1 letra · 4 omitidas"
                        << "Posiciones usadas: 11 de 11 · 4 caracteres omitidos";
    QTest::newRow("pt_BR") << "pt_BR" << 2 << 1 << "2 letras serão salvas · 1 omitida"
                           << "Posições usadas: 11 de 11 · 1 caractere omitido";
    QTest::newRow("pl 1") << "pl" << 1 << 1 << "Zostanie zapisana 1 litera · 1 pominięta"
                          << "Zajęte pozycje: 11 z 11 · pominięto 1 znak";
    QTest::newRow("pl 2, 22") << "pl" << 2 << 22 << "Zostaną zapisane 2 litery · 22 pominięte"
                              << "Zajęte pozycje: 11 z 11 · pominięto 22 znaki";
    QTest::newRow("pl 5, 12") << "pl" << 5 << 12 << "Zostanie zapisanych 5 liter · 12 pominiętych"
                              << "Zajęte pozycje: 11 z 11 · pominięto 12 znaków";
    QTest::newRow("ru 3, 21") << "ru" << 3 << 21 << "Будут сохранены 3 буквы · 21 не войдёт"
                              << "Занято позиций: 11 из 11 · 21 символ не вошёл";
    QTest::newRow("ru 11, 5") << "ru" << 11 << 5 << "Будет сохранено 11 букв · 5 не войдут"
                              << "Занято позиций: 11 из 11 · 5 символов не вошли";
}

void TranslationsTest::everyCountTakesItsPluralForm()
{
    QFETCH(QString, language);
    QFETCH(int, saved);
    QFETCH(int, leftOut);
    installTranslators(*qApp, language);
    QTEST(savedWords(saved, leftOut), "savedText");
    // Eleven letters in the preview, the rest of the name left out.
    hueloom::PreviewScanResult scan{};
    scan.preview.chars.resize(11);
    scan.placesUsed = 11;
    QTEST(budgetWords(scan, 11 + leftOut), "budgetText");
}

// Run once with LANG=pt_BR.UTF-8 (see CMakeLists.txt); any other run checks
// that the system's English, or a language the window lacks, gives English.
void TranslationsTest::theSystemsLanguageIsFollowedUnlessOneIsChosen()
{
    const bool brazilian = qEnvironmentVariable("LANG").startsWith("pt_BR");
    QCOMPARE(installTranslators(*qApp, QString()), brazilian ? QStringLiteral("pt_BR") : QString());
    QCOMPARE(installedLanguage(), brazilian ? QStringLiteral("pt_BR") : QString());
    {
        Window window;
        QCOMPARE(window.form.menuBar()->actions().front()->text(), brazilian ? "&Arquivo" : "&File");
    }
    // Qt's own dialogs speak it too.
    if (brazilian)
        QCOMPARE(QFileDialog::tr("Look in:"), QStringLiteral("Procurar em:"));

    QCOMPARE(installTranslators(*qApp, "ru"), QStringLiteral("ru"));
    QCOMPARE(QFileDialog::tr("Look in:"), QStringLiteral("Перейти к:"));
    {
        Window window;
        QCOMPARE(window.form.menuBar()->actions().front()->text(), "&Файл");
    }
    QCOMPARE(installTranslators(*qApp, kEnglish), QString());
    QCOMPARE(QFileDialog::tr("Look in:"), QStringLiteral("Look in:"));
    Window window;
    QCOMPARE(window.form.menuBar()->actions().front()->text(), "&File");
}

void TranslationsTest::theChosenLanguageIsKeptInHueloomIni()
{
    Window window;
    // A Hueloom.INI of this test's own, once the window has loaded its file.
    QTemporaryDir config;
#ifdef Q_OS_WIN
    const QByteArray variable = "APPDATA";
#else
    const QByteArray variable = "XDG_CONFIG_HOME";
#endif
    const QByteArray before = qgetenv(variable);
    qputenv(variable, config.path().toLocal8Bit());
    const auto choose = [&](const QString& item) {
        QTimer::singleShot(0, [item] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* list = dialog->findChild<QListWidget*>("LanguageList");
            list->setCurrentItem(list->findItems(item, Qt::MatchExactly).value(0));
            dialog->accept();
        });
        window.form.findChild<QAction*>("Language1")->trigger();
    };
    choose("Português (Brasil)");
    const std::string brazilian = hueloom::readLanguage();
    choose("English");
    const std::string english = hueloom::readLanguage();
    choose("System language");
    const std::string system = hueloom::readLanguage();
    qputenv(variable, before);
    QCOMPARE(brazilian, "pt_BR");
    QCOMPARE(english, "en");
    QCOMPARE(system, "");
}

void TranslationsTest::theGuideIsTheLanguagesWhereThereIsOne()
{
    QTemporaryDir home;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QDir(home.path()).mkpath(QFileInfo(home.filePath(name)).path());
        QFile file(home.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    };
    write("start/help1.hlp", "English guide");
    write("bin/help1_de.hlp", "Deutsche Anleitung");
    HelpViewer viewer(nullptr);
    viewer.showContents(helpFilePlaces(home.filePath("start"), home.filePath("bin"), "de"));
    QCOMPARE(viewer.toPlainText(), "Deutsche Anleitung");
    viewer.showContents(helpFilePlaces(home.filePath("start"), home.filePath("bin"), "fr"));
    QCOMPARE(viewer.toPlainText(), "English guide");
}

// The pictures of the read-me, one per language.
void TranslationsTest::screenshots()
{
    for (const Language& language : translatedLanguages()) {
        installTranslators(*qApp, language.code);
        Window window;
        QTest::keyClicks(window.entry, "Hueloom");
        selectWithKeys(window.entry, 0, 1);
        window.form.findChild<QToolButton*>("SpeedButton4")->click();
        selectWithKeys(window.entry, 3, 2);
        window.form.findChild<QToolButton*>("SpeedButton6")->click();
        QCOMPARE(markup(window.preview->richText()), QStringLiteral("{red}H{yellow}ue{white}lo{yellow}om"));
        const auto* budget = window.form.findChild<QLabel*>("Budget");
        QTRY_VERIFY(budget->width() >= budget->fontMetrics().horizontalAdvance(budget->text()));
        const QString file = QStringLiteral(HUELOOM_SCREENSHOT_DIR "/hueloom-%1.png").arg(language.code);
        QVERIFY2(window.form.grab().save(file), qPrintable(file));
    }
}

QTEST_MAIN(TranslationsTest)
#include "ui_translations_test.moc"
