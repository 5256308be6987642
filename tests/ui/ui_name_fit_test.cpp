// A name wider than its box is drawn smaller, alike in the entry box and the
// preview, so that every letter stays in view and neither box scrolls
// sideways. The scale of the screen comes as an argument (-scale 1.5): wine
// passes no QT_* variable on to a Windows program.
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include <cstring>

namespace {

// Every letter lies inside the box's visible part.
bool wholeNameInView(RichEdit* box)
{
    const QRect view = box->viewport()->rect();
    for (int i = 0; i <= box->length(); ++i) {
        QTextCursor at(box->document());
        at.setPosition(i);
        if (!view.contains(box->cursorRect(at)))
            return false;
    }
    return true;
}

} // namespace

class NameFitTest : public QObject
{
    Q_OBJECT

private slots:
    void nameShrinksToFitBothBoxes_data();
    void nameShrinksToFitBothBoxes();
    void shrinkingChangesNeitherTextNorColours();
    void screenshot();
};

void NameFitTest::nameShrinksToFitBothBoxes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("shrunk");

    QTest::newRow("short name, full size") << "Bob" << false;
    QTest::newRow("11 wide letters") << "WWWWWWWWWWW" << true;
    QTest::newRow("wide letters, then deleted") << "WWWWWWWWWWW\b\b\b\b\b\b\b\b" << false;
}

void NameFitTest::nameShrinksToFitBothBoxes()
{
    QFETCH(QString, typed);
    QFETCH(bool, shrunk);

    Window window;
    const qreal fullSize = window.entry->font().pointSizeF();
    window.entry->setFocus();
    for (const QChar c : typed) {
        if (c == u'\b')
            QTest::keyClick(window.entry, Qt::Key_Backspace);
        else
            QTest::keyClicks(window.entry, QString(c));
    }
    QCOMPARE(window.entry->font().pointSizeF() < fullSize, shrunk);
    QCOMPARE(window.preview->font().pointSizeF(), window.entry->font().pointSizeF());
    for (RichEdit* box : {window.entry, window.preview}) {
        QVERIFY2(wholeNameInView(box), qPrintable(box->objectName()));
        QCOMPARE(box->horizontalScrollBar()->value(), 0);
    }
    // The caret at the start and back at the end scrolls nothing either.
    QTest::keyClick(window.entry, Qt::Key_Home);
    QTest::keyClick(window.entry, Qt::Key_End);
    QCOMPARE(window.entry->horizontalScrollBar()->value(), 0);
}

// The smaller letters are only drawn so: the name, its colours, what Save
// encodes and what is copied stay as typed, the copy at the full size.
void NameFitTest::shrinkingChangesNeitherTextNorColours()
{
    Window window;
    const QFont fullFont = window.entry->font();
    QTest::keyClicks(window.entry, "WWWWWWWWWWW");
    selectWithKeys(window.entry, 0, 1);
    QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    QCOMPARE(markup(window.entry->richText()), "{red}W{yellow}WWWWWWWWWW");
    QCOMPARE(markup(window.preview->richText()), "{red}W{yellow}WWWWWWWW");
    QVERIFY(window.preview->font().pointSizeF() < fullFont.pointSizeF());

    window.preview->copyToClipboard(window.preview->length());
    QCOMPARE(clipboardMarkup(), "{red}W{yellow}WWWWWWWW");
    QVERIFY2(QApplication::clipboard()->mimeData()->html().contains(QString::number(fullFont.pointSizeF()) + "pt"),
             qPrintable(QApplication::clipboard()->mimeData()->html()));
}

// The picture for the README, named after the scale.
void NameFitTest::screenshot()
{
    Window window;
    QTest::keyClicks(window.entry, "WWWWWWWWWWW");
    selectWithKeys(window.entry, 0, 3);
    QTest::mouseClick(window.button("Red"), Qt::LeftButton);
    window.entry->setCaret(window.entry->length());
    const QString name = QStringLiteral(HUELOOM_SCREENSHOT_DIR "/hueloom-wide-name-%1x.png")
                             .arg(window.form.devicePixelRatio());
    // The status bar's layout follows its new texts once events are processed.
    QCoreApplication::processEvents();
    QVERIFY(window.form.grab().save(name));
}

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
    NameFitTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "ui_name_fit_test.moc"
