#include "ui/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <utility>

namespace {

QString installed;

// The system's languages, best first, matched against those of the window:
// "pt-BR" takes pt_BR, "de-AT" takes de.
QString systemLanguage()
{
    for (QString wanted : QLocale::system().uiLanguages()) {
        wanted.replace(u'-', u'_');
        for (const Language& language : translatedLanguages()) {
            if (wanted.compare(language.code, Qt::CaseInsensitive) == 0
                || wanted.startsWith(language.code + u'_', Qt::CaseInsensitive))
                return language.code;
        }
        // The window's own English wins over a language the user put after it.
        if (wanted.startsWith(QStringLiteral("en"), Qt::CaseInsensitive))
            return {};
    }
    return {};
}

bool isTranslated(const QString& code)
{
    for (const Language& language : translatedLanguages())
        if (language.code == code)
            return true;
    return false;
}

// The translators of the last choice, replaced by the next one.
QList<QTranslator*> translators;

void install(QCoreApplication& app, const QString& file, const QStringList& folders)
{
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(file, folder)) {
            QCoreApplication::installTranslator(translator);
            translators << translator;
            return;
        }
    }
    delete translator;
}

} // namespace

const QList<Language>& translatedLanguages()
{
    static const QList<Language> languages{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
    };
    return languages;
}

QString installTranslators(QCoreApplication& app, const QString& code)
{
    for (QTranslator* translator : std::exchange(translators, {})) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (code == kEnglish)
        installed.clear();
    else
        installed = isTranslated(code) ? code : systemLanguage();
    QLocale::setDefault(installed.isEmpty() ? QLocale::system() : QLocale(installed));
    // The sources' English holds one form of a sentence with a count; its
    // translation holds the plural forms alone.
    if (installed.isEmpty()) {
        install(app, QStringLiteral("hueloom_en"), {QStringLiteral(":/i18n")});
        return installed;
    }
    // Qt's own dialogs and buttons. A Windows program carries Qt's files in
    // its own folder; on Linux they are the system's Qt's.
    install(app, QStringLiteral("qtbase_") + installed,
            {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
             QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    // Installed last, so it is asked first: where the window words a text of
    // Qt's dialogs itself, its terms win.
    install(app, QStringLiteral("hueloom_") + installed, {QStringLiteral(":/i18n")});
    return installed;
}

QString installedLanguage()
{
    return installed;
}
