#include "app/identity.h"

#include "ui/glyph.h"

#include <QCoreApplication>
#include <QGuiApplication>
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
    // Qt hands the window manager sizes up to 128 pixels; the 256-pixel one,
    // most of the decoding, is the desktop's, from the installed theme.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(resourceImage(QStringLiteral(":/icons/%1x%1/hueloom.png").arg(size), "png")));
    return icon;
}
