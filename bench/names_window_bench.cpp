// The Names window on a library of 10,000 kept names: (a) opening it, from
// the window's making to its first paint with the file read, and (b)
// scrolling its list a page at a time, each page painted at once; and, for
// scale, a move. Prints the medians over many repeats, and the slowest.
//   QT_QPA_PLATFORM=offscreen names_window_bench [OPENINGS] [PAGES]
#include "core/markup.h"
#include "core/name_library.h"
#include "files/kept_names.h"
#include "ui/kept_names_file.h"
#include "ui/names_window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kNames = 10000;

// Names of 3 to 11 letters in one to four colour runs, Latin, accented and
// Cyrillic; the first three letters tell them apart.
std::string libraryText()
{
    const std::u32string letters = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéüñçøßжяфыш0123456789_-";
    const hueloom::Colour colours[]{hueloom::kYellow, hueloom::kBlack, hueloom::kGray, hueloom::kRed, hueloom::kWhite};
    std::uint32_t seed = 12345;
    const auto random = [&seed](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    std::string text = "next\t" + std::to_string(kNames + 1) + "\n";
    for (int number = kNames; number >= 1; --number) {
        std::vector<hueloom::RichChar> chars;
        const int length = 3 + int(random(9));
        const int runs = 1 + int(random(4));
        int left = number;
        for (int i = 0; i < length; ++i) {
            std::size_t letter;
            if (i < 3) {
                letter = std::size_t(left % 26);
                left /= 26;
            } else {
                letter = random(std::uint32_t(letters.size()));
            }
            const hueloom::Colour colour = colours[(i * runs / length + number) % 5];
            chars.push_back({letters[letter], colour});
        }
        text += std::to_string(number) + "\t" + hueloom::toMarkup(chars) + "\n";
    }
    return text;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double slowest(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

double millis(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    const int openings = argc > 1 ? std::atoi(argv[1]) : 40;
    const int pages = argc > 2 ? std::atoi(argv[2]) : 1000;

    // A configuration folder of its own, never the user's.
    QTemporaryDir home;
#ifdef _WIN32
    qputenv("APPDATA", home.path().toUtf8());
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Hueloom"));
#else
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString folder = home.path();
#endif
    QDir().mkpath(folder);
    QApplication app(argc, argv);
    QFile file(QString::fromStdU16String(hueloom::keptNamesFilePath().u16string()));
    const std::string text = libraryText();
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return 1;
    file.close();
    hueloom::NameLibrary check;
    if (!hueloom::readKeptNames(check).ok() || check.names().size() != kNames || !check.unreadLines().empty()) {
        std::fprintf(stderr, "the library does not read as %d names\n", kNames);
        return 1;
    }

    // (a) Made, shown (which reads the file) and painted once, until the
    // platform has the window on screen.
    // The main window's one for all openings.
    KeptNamesFile names;
    std::vector<double> opened;
    std::vector<double> read;
    double first = 0;
    for (int i = 0; i <= openings; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            NamesWindow window(&names);
            window.show();
            const double shown = millis(timer);
            while (!window.windowHandle()->isExposed())
                QCoreApplication::processEvents();
            const double total = millis(timer);
            // The first opening loads the fonts and the style.
            if (i == 0) {
                first = total;
                continue;
            }
            read.push_back(shown);
            opened.push_back(total);
        }
        QCoreApplication::processEvents();
    }

    std::printf("names: %d\n", kNames);
    std::printf("open (made, shown, read, first paint), %d times: median %.2f ms, slowest %.2f ms; first of all %.2f ms\n",
                openings, median(opened), slowest(opened), first);
    std::printf("  of which made and shown with the file read: median %.2f ms\n", median(read));

    // (b) A page down at a time, the viewport painted at once; from the
    // top again at the bottom. At the size the window opens with, and
    // filling the screen.
    NamesWindow window(&names);
    window.show();
    while (!window.windowHandle()->isExposed())
        QCoreApplication::processEvents();
    auto* list = window.findChild<QListView*>(QStringLiteral("KeptNames"));
    QScrollBar* bar = list->verticalScrollBar();
    for (bool full : {false, true}) {
        if (full) {
            window.setGeometry(window.screen()->availableGeometry());
            QCoreApplication::processEvents();
        }
        std::vector<double> paged;
        for (int i = 0; i < pages; ++i) {
            QElapsedTimer timer;
            timer.start();
            bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
            list->viewport()->repaint();
            paged.push_back(millis(timer));
        }
        std::printf("page of scrolling (%d rows a page, %dx%d viewport), %d pages: median %.3f ms, slowest %.3f ms\n",
                    bar->pageStep(), list->viewport()->width(), list->viewport()->height(), pages, median(paged),
                    slowest(paged));
    }

    // (c) For scale: a name moved one down by its key, the file changed
    // under its lock and written safely, and the list shown anew.
    std::vector<double> moved;
    list->setFocus();
    for (int i = 0; i < 30; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
        moved.push_back(millis(timer));
    }
    std::printf("a move by Alt+Down, written and shown, %zu times: median %.2f ms, slowest %.2f ms\n", moved.size(),
                median(moved), slowest(moved));
    return 0;
}
