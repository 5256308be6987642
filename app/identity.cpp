#include "app/identity.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("hueloom"));
    QCoreApplication::setOrganizationName(QStringLiteral("Hueloom"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("hueloom.github.io"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HUELOOM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.hueloom.Hueloom"));
}

QIcon applicationIcon()
{
    // Read as PNG and nothing else: a reader left to detect the format loads
    // every image plugin to ask it, even when told the format.
    // Qt hands the window manager sizes up to 128 pixels; the 256-pixel one,
    // most of the decoding, is the desktop's, from the installed theme.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/hueloom.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
