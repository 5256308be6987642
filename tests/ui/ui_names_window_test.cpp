// The Names window, worked with real keys and mouse clicks: a name is used,
// removed and put back, moved by keys and by a drop; every change lands in
// the file as another copy of Hueloom left it, the window follows what
// others write there, and lines the window cannot read stay in the file and
// are named in the window.
#include "window_fixture.h"

#include "core/markup.h"
#include "core/name_library.h"
#include "files/kept_names.h"
#include "ui/file_messages.h"
#include "ui/kept_names_file.h"
#include "ui/names_window.h"
#include "words/name_words.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

#ifdef Q_OS_WIN
const QString kConfig = QStringLiteral("Hueloom");
#else
const QString kConfig = QStringLiteral("config");
#endif

// Newest first, each line as the window writes it back.
const QByteArray kThreeNames = "next\t4\n"
                               "3\t{red}B{yellow}ob\n"
                               "2\t{white}Ann\n"
                               "1\t{yellow}Zed\n";

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QList<int> numbersIn(const QByteArray& text)
{
    QList<int> numbers;
    const hueloom::NameLibrary library = hueloom::NameLibrary::fromText(text.toStdString());
    for (const hueloom::KeptName& name : library.names())
        numbers << name.number;
    return numbers;
}

// The window shown and active, with the controls a user finds by sight.
struct Shown {
    Shown()
    {
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the Names window was never active");
        list = window.findChild<QListView*>(QStringLiteral("KeptNames"));
        problems = window.findChild<QPlainTextEdit*>(QStringLiteral("UnreadLines"));
    }

    QPushButton* button(const QString& text) const
    {
        for (QPushButton* candidate : window.findChildren<QPushButton*>())
            if (candidate->text() == text)
                return candidate;
        qFatal("no button %s", qPrintable(text));
    }
    QList<int> numbers() const
    {
        QList<int> shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()->index(row, 0).data(Qt::UserRole + 1).toInt();
        return shown;
    }
    int selected() const { return window.selectedNumber().value_or(0); }
    QString firstName() const { return list->model()->index(0, 0).data().toString(); }
    // By keys, as a user gets there.
    void goToRow(int row) const
    {
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }

    KeptNamesFile names;
    NamesWindow window{&names};
    QListView* list = nullptr;
    QPlainTextEdit* problems = nullptr;
};

// What a drag of row `from` onto the upper or lower edge of row `onto`
// delivers to the list. The offscreen platform ends every drag at once, so
// the events are sent as the platform would send them, with the list's own
// drag data.
bool dropRow(QListView* list, int from, int onto, bool upperEdge)
{
    QAbstractItemModel* model = list->model();
    const std::unique_ptr<QMimeData> data(model->mimeData({model->index(from, 0)}));
    const QRect rect = list->visualRect(model->index(onto, 0));
    const QPoint at(rect.center().x(), upperEdge ? rect.top() + 1 : rect.bottom() - 1);
    QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &drop);
    return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
}

// The message box the next step opens, answered with OK.
class CriticalBox : public QObject
{
public:
    CriticalBox()
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                critical = box->icon() == QMessageBox::Critical;
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start(20);
    }
    QString text;
    bool critical = false;

private:
    QTimer poll_;
};

} // namespace

class NamesWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void aNameIsUsedByEnterDoubleClickAndUse_data();
    void aNameIsUsedByEnterDoubleClickAndUse();
    void aRemovedNameComesBackWithItsNumberOnUndo_data();
    void aRemovedNameComesBackWithItsNumberOnUndo();
    void namesMoveByKeysAndMoveBackOnUndo_data();
    void namesMoveByKeysAndMoveBackOnUndo();
    void aDroppedNameMovesWhereItFalls_data();
    void aDroppedNameMovesWhereItFalls();
    void anotherWritersChangesStay_data();
    void anotherWritersChangesStay();
    void unreadLinesStayInTheFileAndAreNamed();
    void aFailedChangeIsShownAndLeavesTheList();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();
    void noNamesShowAHintUntilNamesAreKept();
    void namesAreDrawnInTheirColoursOnOlive();
    void theListFollowsTheFile();
    void undoActsOnlyOnTheNamesItWasMadeOn_data();
    void undoActsOnlyOnTheNamesItWasMadeOn();

private:
    QString namesPath() const { return QDir(home_->path()).filePath(kConfig + QStringLiteral("/Hueloom Names.txt")); }
    std::unique_ptr<QTemporaryDir> home_;
};

void NamesWindowTest::init()
{
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    QVERIFY(QDir(home_->path()).mkpath(kConfig));
#ifdef Q_OS_WIN
    qputenv("APPDATA", home_->path().toUtf8());
#else
    qputenv("XDG_CONFIG_HOME", QDir(home_->path()).filePath(kConfig).toUtf8());
#endif
    QVERIFY(writeFile(namesPath(), kThreeNames));
}

void NamesWindowTest::aNameIsUsedByEnterDoubleClickAndUse_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("markup");
    QTest::newRow("Enter on the first") << 0 << "Enter" << "{red}B{yellow}ob";
    QTest::newRow("Enter on the last") << 2 << "Enter" << "{yellow}Zed";
    QTest::newRow("double-click") << 1 << "double-click" << "{white}Ann";
    QTest::newRow("Use by its mnemonic") << 2 << "Alt+U" << "{yellow}Zed";
    QTest::newRow("Use clicked") << 1 << "click Use" << "{white}Ann";
}

void NamesWindowTest::aNameIsUsedByEnterDoubleClickAndUse()
{
    QFETCH(int, row);
    QFETCH(QString, gesture);
    QFETCH(QString, markup);
    Shown shown;
    QStringList used;
    QObject::connect(&shown.window, &NamesWindow::useRequested, [&used](const std::vector<hueloom::RichChar>& chars) {
        used << QString::fromStdString(hueloom::toMarkup(chars));
    });
    if (gesture == "double-click") {
        // As the system delivers one: a click, then the double-click's
        // press and its release.
        const QPoint at = shown.list->visualRect(shown.list->model()->index(row, 0)).center();
        QTest::mouseClick(shown.list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(shown.list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(shown.list->viewport(), Qt::LeftButton, {}, at);
    } else if (gesture == "click Use") {
        shown.goToRow(row);
        QTest::mouseClick(shown.button("&Use"), Qt::LeftButton);
    } else {
        shown.goToRow(row);
        QTest::keySequence(shown.list, QKeySequence(gesture == "Enter" ? QStringLiteral("Return") : gesture));
    }
    // Once: Enter in the list presses no button besides, Close neither. The
    // window is out of the way of the name it gave.
    QTRY_COMPARE(used, QStringList{markup});
    QTest::qWait(200);
    QCOMPARE(used, QStringList{markup});
    QVERIFY(!shown.window.isVisible());
    QCOMPARE(readFile(namesPath()), kThreeNames);
    QVERIFY(!shown.problems->isVisible());
}

void NamesWindowTest::aRemovedNameComesBackWithItsNumberOnUndo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QKeySequence>("removeKey");
    QTest::addColumn<QKeySequence>("undoKey");
    QTest::addColumn<QByteArray>("removed");
    QTest::addColumn<int>("selectedThen");
    QTest::newRow("the first, by keys") << 0 << QKeySequence(Qt::Key_Delete) << QKeySequence(QKeySequence::Undo)
                                        << QByteArray("next\t4\n2\t{white}Ann\n1\t{yellow}Zed\n") << 2;
    QTest::newRow("the middle, by buttons")
        << 1 << QKeySequence(Qt::ALT | Qt::Key_R) << QKeySequence(Qt::ALT | Qt::Key_N)
        << QByteArray("next\t4\n3\t{red}B{yellow}ob\n1\t{yellow}Zed\n") << 1;
    // The name above takes the selection from the last.
    QTest::newRow("the last, by keys") << 2 << QKeySequence(Qt::Key_Delete) << QKeySequence(Qt::CTRL | Qt::Key_Z)
                                       << QByteArray("next\t4\n3\t{red}B{yellow}ob\n2\t{white}Ann\n") << 2;
}

void NamesWindowTest::aRemovedNameComesBackWithItsNumberOnUndo()
{
    QFETCH(int, row);
    QFETCH(QKeySequence, removeKey);
    QFETCH(QKeySequence, undoKey);
    QFETCH(QByteArray, removed);
    QFETCH(int, selectedThen);
    Shown shown;
    shown.goToRow(row);
    const int number = shown.selected();
    QVERIFY(!shown.button("U&ndo")->isEnabled());

    QTest::keySequence(shown.list, removeKey);
    // A button's mnemonic clicks it a moment later.
    QTRY_COMPARE(readFile(namesPath()), removed);
    QCOMPARE(shown.numbers(), numbersIn(removed));
    QCOMPARE(shown.selected(), selectedThen);
    QVERIFY(shown.button("U&ndo")->isEnabled());

    QTest::keySequence(shown.list, undoKey);
    QTRY_COMPARE(readFile(namesPath()), kThreeNames);
    QCOMPARE(shown.numbers(), numbersIn(kThreeNames));
    QCOMPARE(shown.selected(), number);
    QVERIFY(!shown.button("U&ndo")->isEnabled());
}

void NamesWindowTest::namesMoveByKeysAndMoveBackOnUndo_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QByteArray>("moved");
    const QByteArray annFirst = "next\t4\n2\t{white}Ann\n3\t{red}B{yellow}ob\n1\t{yellow}Zed\n";
    const QByteArray annLast = "next\t4\n3\t{red}B{yellow}ob\n1\t{yellow}Zed\n2\t{white}Ann\n";
    QTest::newRow("Alt+Up") << 1 << QKeySequence(Qt::ALT | Qt::Key_Up) << annFirst;
    QTest::newRow("Alt+Down") << 0 << QKeySequence(Qt::ALT | Qt::Key_Down) << annFirst;
    QTest::newRow("Move Down by its mnemonic") << 1 << QKeySequence(Qt::ALT | Qt::Key_D) << annLast;
    QTest::newRow("Move Up by its mnemonic") << 2 << QKeySequence(Qt::ALT | Qt::Key_P) << annLast;
    QTest::newRow("up from the top") << 0 << QKeySequence(Qt::ALT | Qt::Key_Up) << kThreeNames;
    QTest::newRow("down from the bottom") << 2 << QKeySequence(Qt::ALT | Qt::Key_Down) << kThreeNames;
}

void NamesWindowTest::namesMoveByKeysAndMoveBackOnUndo()
{
    QFETCH(int, row);
    QFETCH(QKeySequence, key);
    QFETCH(QByteArray, moved);
    Shown shown;
    shown.goToRow(row);
    const int number = shown.selected();

    QTest::keySequence(shown.list, key);
    QTRY_COMPARE(shown.numbers(), numbersIn(moved));
    QCOMPARE(shown.selected(), number);
    // A move that moves nothing leaves nothing to undo.
    QCOMPARE(shown.button("U&ndo")->isEnabled(), moved != kThreeNames);

    QTest::keySequence(shown.list, QKeySequence::Undo);
    QCOMPARE(readFile(namesPath()), kThreeNames);
    QCOMPARE(shown.numbers(), numbersIn(kThreeNames));
    QCOMPARE(shown.selected(), number);
}

void NamesWindowTest::aDroppedNameMovesWhereItFalls_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("onto");
    QTest::addColumn<bool>("upperEdge");
    QTest::addColumn<QByteArray>("moved");
    QTest::newRow("the first below the last") << 0 << 2 << false
                                              << QByteArray("next\t4\n2\t{white}Ann\n1\t{yellow}Zed\n3\t{red}B{yellow}ob\n");
    QTest::newRow("the last above the first") << 2 << 0 << true
                                              << QByteArray("next\t4\n1\t{yellow}Zed\n3\t{red}B{yellow}ob\n2\t{white}Ann\n");
    QTest::newRow("the first above the last") << 0 << 2 << true
                                              << QByteArray("next\t4\n2\t{white}Ann\n3\t{red}B{yellow}ob\n1\t{yellow}Zed\n");
    QTest::newRow("onto its own place") << 1 << 2 << true << kThreeNames;
}

void NamesWindowTest::aDroppedNameMovesWhereItFalls()
{
    QFETCH(int, from);
    QFETCH(int, onto);
    QFETCH(bool, upperEdge);
    QFETCH(QByteArray, moved);
    Shown shown;
    shown.goToRow(from);
    const int number = shown.selected();

    QVERIFY(dropRow(shown.list, from, onto, upperEdge));
    // The move is made once the drop is over.
    QTRY_COMPARE(shown.numbers(), numbersIn(moved));
    QCOMPARE(readFile(namesPath()), moved);
    QCOMPARE(shown.selected(), number);

    QTest::keySequence(shown.list, QKeySequence::Undo);
    QCOMPARE(readFile(namesPath()), kThreeNames);
}

void NamesWindowTest::anotherWritersChangesStay_data()
{
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QByteArray>("removed");
    QTest::newRow("a name kept") << QByteArray("next\t5\n4\t{gray}Kim\n" + kThreeNames.mid(7))
                                 << QByteArray("next\t5\n4\t{gray}Kim\n2\t{white}Ann\n1\t{yellow}Zed\n");
    QTest::newRow("the names put in another order")
        << QByteArray("next\t4\n1\t{yellow}Zed\n3\t{red}B{yellow}ob\n2\t{white}Ann\n")
        << QByteArray("next\t4\n1\t{yellow}Zed\n2\t{white}Ann\n");
    // Nothing left to remove: the list catches up, and there is nothing to undo.
    QTest::newRow("the name removed") << QByteArray("next\t4\n2\t{white}Ann\n1\t{yellow}Zed\n")
                                      << QByteArray("next\t4\n2\t{white}Ann\n1\t{yellow}Zed\n");
}

void NamesWindowTest::anotherWritersChangesStay()
{
    QFETCH(QByteArray, meanwhile);
    QFETCH(QByteArray, removed);
    Shown shown;
    shown.goToRow(0);
    QCOMPARE(shown.selected(), 3);

    QVERIFY(writeFile(namesPath(), meanwhile));
    QTest::keyClick(shown.list, Qt::Key_Delete);
    QCOMPARE(readFile(namesPath()), removed);
    QCOMPARE(shown.numbers(), numbersIn(removed));
    QCOMPARE(shown.button("U&ndo")->isEnabled(), meanwhile != removed);
}

void NamesWindowTest::unreadLinesStayInTheFileAndAreNamed()
{
    const QByteArray damaged = "next\t5\n"
                               "4\t{red}Bo{purple}b\n"
                               "3\t{white}Ann\n"
                               "x\t{white}Kim\n"
                               "2\t{yellow}Zed\n"
                               "2\t{red}Dup\n"
                               "1\t{gray}Al\n";
    QVERIFY(writeFile(namesPath(), damaged));
    Shown shown;
    QCOMPARE(shown.numbers(), (QList<int>{3, 2, 1}));
    const QString path = shownPath(hueloom::keptNamesFilePath());
    QVERIFY(shown.problems->isVisible());
    QVERIFY2(shown.problems->toPlainText().contains(path), qPrintable(shown.problems->toPlainText()));
    QVERIFY(shown.problems->toPlainText().endsWith("line 2: unknown tag {purple}\n"
                                                   "line 4: its number is not a whole number from 1 up\n"
                                                   "line 6: an earlier line has its number, 2"));

    // Ann's line goes; every other line stays as it was, and the window
    // names the lines where they are now.
    shown.goToRow(0);
    QTest::keyClick(shown.list, Qt::Key_Delete);
    QCOMPARE(readFile(namesPath()), QByteArray(damaged).replace("3\t{white}Ann\n", ""));
    QCOMPARE(shown.numbers(), (QList<int>{2, 1}));
    QVERIFY(shown.problems->toPlainText().endsWith("line 2: unknown tag {purple}\n"
                                                   "line 3: its number is not a whole number from 1 up\n"
                                                   "line 5: an earlier line has its number, 2"));

    // Read from the keyboard: it comes before the list, and its text is
    // selected by keys.
    shown.list->setFocus();
    QTest::keyClick(shown.list, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), shown.problems);
    QTest::keySequence(shown.problems, QKeySequence::SelectAll);
    QCOMPARE(shown.problems->textCursor().selectedText().size(), shown.problems->toPlainText().size());
}

void NamesWindowTest::aFailedChangeIsShownAndLeavesTheList()
{
    Shown shown;
    shown.goToRow(1);
    // A folder where the file was: nothing can be written in its place.
    QVERIFY(QFile::remove(namesPath()));
    QVERIFY(QDir().mkdir(namesPath()));
    {
        CriticalBox box;
        QTest::keyClick(shown.list, Qt::Key_Delete);
        QVERIFY(box.critical);
        QVERIFY2(box.text.contains("Hueloom Names.txt"), qPrintable(box.text));
    }
    QCOMPARE(shown.numbers(), numbersIn(kThreeNames));
    QCOMPARE(shown.selected(), 2);
    QVERIFY(!shown.button("U&ndo")->isEnabled());
}

// Escape closes the window from whichever of its controls has the focus.
void NamesWindowTest::escapeClosesTheWindow_data()
{
    QTest::addColumn<QByteArray>("names");
    QTest::addColumn<QString>("focus");
    QTest::newRow("the list") << kThreeNames << "KeptNames";
    QTest::newRow("a button") << kThreeNames << "&Remove";
    QTest::newRow("the lines that cannot be read") << QByteArray(kThreeNames + "x\t{white}Kim\n") << "UnreadLines";
    QTest::newRow("the words that say no names are kept") << QByteArray() << "NoNamesKept";
}

void NamesWindowTest::escapeClosesTheWindow()
{
    QFETCH(QByteArray, names);
    QFETCH(QString, focus);
    QVERIFY(writeFile(namesPath(), names));
    Shown shown;
    auto* control = shown.window.findChild<QWidget*>(focus);
    if (!control)
        control = shown.button(focus);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    QTest::keyClick(control, Qt::Key_Escape);
    QTRY_VERIFY(!shown.window.isVisible());
}

void NamesWindowTest::noNamesShowAHintUntilNamesAreKept()
{
    QVERIFY(QFile::remove(namesPath()));
    KeptNamesFile names;
    NamesWindow window(&names);
    // Chosen before the window reads anything: selected once it has.
    window.selectNumber(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* hint = window.findChild<QLabel*>(QStringLiteral("NoNamesKept"));
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), "No names kept yet. Use Names > Keep This Name (Ctrl+D) to keep the name in the entry box.");
    // It has the focus, for a screen reader, but no caret blinks after its
    // last word: nothing is to be typed there. It looks as the same words
    // in a label that takes no keys.
    QCOMPARE(QApplication::focusWidget(), hint);
    QTest::keyClick(hint, Qt::Key_End);
    QLabel words(hint->text());
    words.setWordWrap(hint->wordWrap());
    words.setAlignment(hint->alignment());
    words.setFont(hint->font());
    words.setPalette(hint->palette());
    words.resize(hint->size());
    const auto drawn = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    QVERIFY2(drawn(hint) == drawn(&words), "a caret shows in the words");
    QVERIFY(!window.findChild<QListView*>(QStringLiteral("KeptNames"))->isVisible());
    // Reading creates no file.
    QVERIFY(!QFile::exists(namesPath()));

    // Kept by another program: shown without a key pressed.
    QVERIFY(writeFile(namesPath(), kThreeNames));
    QTRY_VERIFY(!hint->isVisible());
    QVERIFY(window.findChild<QListView*>(QStringLiteral("KeptNames"))->isVisible());
    QCOMPARE(window.selectedNumber().value_or(0), 2);
    window.selectNumber(1);
    QCOMPARE(window.selectedNumber().value_or(0), 1);
}

// At 100 % and, in a run of its own, at 200 %.
void NamesWindowTest::namesAreDrawnInTheirColoursOnOlive()
{
    Shown shown;
    const QColor olive(128, 128, 0);
    const QImage image = shown.list->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect row = shown.list->visualRect(shown.list->model()->index(0, 0));
    const QRect pixels = QRectF(QPointF(row.topLeft()) * ratio, QSizeF(row.size()) * ratio).toRect() & image.rect();
    // The olive box, and in it Bob's red B and yellow ob.
    QRect box;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (image.pixelColor(x, y) == olive)
                box |= QRect(x, y, 1, 1);
    QVERIFY(!box.isEmpty());
    // Each colour's pixels, where the font draws them at full strength: the
    // red B stands left of the yellow ob.
    int red = 0;
    int yellow = 0;
    qint64 redX = 0;
    qint64 yellowX = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == QColor(Qt::red)) {
                ++red;
                redX += x;
            } else if (pixel == QColor(Qt::yellow)) {
                ++yellow;
                yellowX += x;
            }
        }
    }
    QVERIFY2(red > 0 && yellow > 0 && redX / red < yellowX / yellow,
             qPrintable(QStringLiteral("red %1, yellow %2").arg(red).arg(yellow)));

    // A screen reader reads the name and its places.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(shown.list);
    QVERIFY(list && list->childCount() == 3);
    // (The count's words are English's plural form once it has one.)
    QVERIFY(list->child(0)->text(QAccessible::Name).startsWith("Bob, 5 place"));
    QVERIFY(list->child(1)->text(QAccessible::Name).startsWith("Ann, 4 place"));

    // The window, its buttons' words and a row's columns fit on the screen.
    const QRect screen = shown.window.screen()->availableGeometry();
    QVERIFY(screen.contains(shown.window.geometry()));
    for (QPushButton* button : shown.window.findChildren<QPushButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    QVERIFY(shown.list->sizeHintForRow(0) >= QFontMetrics(shown.list->font()).height());
}

// Another program's changes show as they land, whether it writes the file
// in place or puts a new one in its place; a number longer than the window
// was made for widens it. At 100 % and, in a run of its own, at 200 % on a
// full HD screen.
void NamesWindowTest::theListFollowsTheFile()
{
    Shown shown;
    shown.goToRow(1);
    QCOMPARE(shown.selected(), 2);

    // More than the list shows at once, so that its scroll bar takes room.
    QByteArray longNumbers = "next\t10001\n10000\t{gray}Kim\n";
    for (int number = 9999; number > 9970; --number)
        longNumbers += QByteArray::number(number) + "\t{red}Al" + QByteArray::number(number) + "\n";
    longNumbers += kThreeNames.mid(7);
    QVERIFY(writeFile(namesPath(), longNumbers));
    QTRY_COMPARE(shown.numbers(), numbersIn(longNumbers));
    QCOMPARE(shown.selected(), 2);
    QTRY_VERIFY2(!shown.list->horizontalScrollBar()->isVisible(), "a row is wider than the list");
    const QModelIndex kim = shown.list->model()->index(0, 0);
    const int rowWidth = shown.list->itemDelegate()->sizeHint(QStyleOptionViewItem(), kim).width();
    QVERIFY2(rowWidth <= shown.list->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(rowWidth).arg(shown.list->viewport()->width())));

    // Replaced, as an editor saves: the watch moves to the new file.
    const QString replacement = namesPath() + QStringLiteral(".new");
    QVERIFY(writeFile(replacement, kThreeNames));
    QVERIFY(QFile::remove(namesPath()));
    QVERIFY(QFile::rename(replacement, namesPath()));
    QTRY_COMPARE(shown.numbers(), numbersIn(kThreeNames));
    QVERIFY(writeFile(namesPath(), longNumbers));
    QTRY_COMPARE(shown.numbers(), numbersIn(longNumbers));
    QCOMPARE(shown.selected(), 2);
}

// A step is taken back only on the names it was made on: another opening of
// the window, or another program's change seen by the watch or met by Undo
// itself, leaves nothing to undo, and the file as it was.
void NamesWindowTest::undoActsOnlyOnTheNamesItWasMadeOn_data()
{
    QTest::addColumn<QString>("between");
    QTest::newRow("closed and opened again") << "reopened";
    QTest::newRow("the file replaced by hand, seen") << "seen";
    QTest::newRow("the file replaced by hand just before Undo") << "unseen";
}

void NamesWindowTest::undoActsOnlyOnTheNamesItWasMadeOn()
{
    QFETCH(QString, between);
    Shown shown;
    shown.goToRow(0);
    QTest::keyClick(shown.list, Qt::Key_Down, Qt::AltModifier);
    const QByteArray bobSecond = "next\t4\n2\t{white}Ann\n3\t{red}B{yellow}ob\n1\t{yellow}Zed\n";
    QCOMPARE(readFile(namesPath()), bobSecond);
    QVERIFY(shown.button("U&ndo")->isEnabled());

    // By hand: other names under the same numbers, Bob's number where the
    // move left it, so that the step would still find something to move.
    const QByteArray byHand = "next\t4\n2\t{gray}Eve\n3\t{white}Dee\n1\t{yellow}Zed\n";
    QByteArray expected = bobSecond;
    if (between == "reopened") {
        QTest::keyClick(shown.list, Qt::Key_Escape);
        QTRY_VERIFY(!shown.window.isVisible());
        shown.window.show();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
    } else {
        QVERIFY(writeFile(namesPath(), byHand));
        expected = byHand;
    }
    if (between == "seen")
        QTRY_COMPARE(shown.firstName(), QStringLiteral("Eve"));
    if (between != "unseen")
        QVERIFY(!shown.button("U&ndo")->isEnabled());

    shown.list->setFocus();
    QTest::keyClick(shown.list, Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(300);
    QCOMPARE(readFile(namesPath()), expected);
    QCOMPARE(shown.numbers(), numbersIn(expected));
    QCOMPARE(shown.firstName(), between == "reopened" ? QStringLiteral("Ann") : QStringLiteral("Eve"));
    QVERIFY(!shown.button("U&ndo")->isEnabled());
}

QTEST_MAIN(NamesWindowTest)
#include "ui_names_window_test.moc"
