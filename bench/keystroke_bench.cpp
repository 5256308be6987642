// Time from a key press in the entry box to the updated preview: the whole
// change handling, name fitting, status bar and undo step included. Prints
// the median and the 99th percentile over many keystrokes.
//   QT_QPA_PLATFORM=offscreen keystroke_bench [KEYSTROKES]
#include "ui/rich_edit.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 20000;

    // A remembered settings file of its own, so no dialog opens at start.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QSettings(home.filePath("Hueloom.INI"), QSettings::IniFormat).setValue("File/Filename", home.filePath("game.cfg"));
    QFile game(home.filePath("game.cfg"));
    if (!game.open(QIODevice::WriteOnly) || game.write("name=Bob\r\n") < 0)
        return 1;
    game.close();

    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto* entry = form.findChild<RichEdit*>(QStringLiteral("RichEdit2"));
    entry->setFocus();

    // Type a name up to the limit and delete it again, in two colours, so
    // that the scan meets runs, the guard and the trim.
    const Qt::Key letters[] = {Qt::Key_H, Qt::Key_U, Qt::Key_E, Qt::Key_L, Qt::Key_O, Qt::Key_O,
                               Qt::Key_M, Qt::Key_N, Qt::Key_A, Qt::Key_M, Qt::Key_E, Qt::Key_X};
    std::vector<double> micros;
    micros.reserve(std::size_t(keystrokes));
    QElapsedTimer timer;
    int typed = 0;
    bool deleting = false;
    for (int i = 0; i < keystrokes; ++i) {
        if (i % 7 == 0)
            entry->setSelectionColour(i % 2 ? hueloom::kRed : hueloom::kYellow);
        const Qt::Key key = deleting ? Qt::Key_Backspace : letters[typed % 12];
        timer.start();
        QTest::keyClick(entry, key);
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
        typed += deleting ? -1 : 1;
        if (typed >= 12)
            deleting = true;
        else if (typed <= 0)
            deleting = false;
    }

    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[std::size_t(q * double(micros.size() - 1))]; };
    std::printf("keystrokes: %d\nmedian: %.1f us\np99:    %.1f us\nmax:    %.1f us\n", keystrokes, at(0.5), at(0.99),
                micros.back());
    return 0;
}
