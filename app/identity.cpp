#include "app/identity.h"

#include <QCoreApplication>
#include <QGuiApplication>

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
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/hueloom.png").arg(size), QSize(size, size));
    return icon;
}
