// Names > Import of a shared file of 100,000 lines into 10,000 kept names, a
// tenth of the lines names kept already: from the file chosen in the dialog
// to the report shown, which is how long the window does not answer. Prints
// the median over a few imports, each into the same library afresh.
//   QT_QPA_PLATFORM=offscreen names_import_bench [LINES] [IMPORTS]
#include "core/markup.h"
#include "files/kept_names.h"
#include "ui/unit1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kKept = 10000;

// A name of its own for each number: four letters and a colour change.
std::string nameMarkup(int number)
{
    std::string letters;
    for (int i = 0; i < 4; ++i, number /= 26)
        letters.push_back(char('a' + number % 26));
    return "{red}" + letters.substr(0, 2) + "{white}" + letters.substr(2);
}

bool writeFile(const QString& path, const std::string& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

} // namespace

int main(int argc, char** argv)
{
    const int lines = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int imports = argc > 2 ? std::atoi(argv[2]) : 5;

    // A configuration folder of its own, never the user's, and a remembered
    // settings file, so that no dialog opens at start.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QSettings(home.filePath("Hueloom.INI"), QSettings::IniFormat).setValue("File/Filename", home.filePath("game.cfg"));
    if (!writeFile(home.filePath("game.cfg"), "name=Bob\r\n"))
        return 1;

    std::string library = "next\t" + std::to_string(kKept + 1) + "\n";
    for (int number = kKept; number >= 1; --number)
        library += std::to_string(number) + "\t" + nameMarkup(number) + "\n";
    // The shared file's tenth line from the top is kept already, the rest new.
    std::string shared;
    for (int line = 0; line < lines; ++line)
        shared += nameMarkup(line % 10 == 0 ? 1 + line / 10 % kKept : kKept + 1 + line) + "\n";
    const QString sharedPath = home.filePath("shared.txt");
    const QString namesPath = QString::fromStdU16String(hueloom::keptNamesFilePath().u16string());
    if (!writeFile(sharedPath, shared))
        return 1;

    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QAction* import = form.findChild<QAction*>(QStringLiteral("Import1"));

    std::vector<double> seconds;
    QString report;
    for (int i = 0; i < imports; ++i) {
        if (!writeFile(namesPath, library))
            return 1;
        QElapsedTimer timer;
        // The dialog answered, and the report read and closed, as they come.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->selectFile(sharedPath);
                timer.start();
                static_cast<QDialog*>(dialog)->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
                report = box->text();
                box->accept();
            }
        });
        answer.start(1);
        import->trigger();
    }
    hueloom::NameLibrary after;
    if (!hueloom::readKeptNames(after).ok() || after.names().size() != std::size_t(kKept + lines - (lines + 9) / 10)) {
        std::fprintf(stderr, "the import did not keep every new name: %s\n", qPrintable(report));
        return 1;
    }

    std::sort(seconds.begin(), seconds.end());
    std::printf("%d lines imported into %d kept names, %d times: median %.3f s, slowest %.3f s\n%s\n", lines, kKept,
                imports, seconds[seconds.size() / 2], seconds.back(), qPrintable(report));
    return 0;
}
