#pragma once

#include <QList>
#include <QString>

class QCoreApplication;

// The languages the window speaks besides English.
struct Language {
    QString code;  // as in the translation files' names: "de", "pt_BR"
    QString name;  // in the language itself, as its speakers look for it
};
const QList<Language>& translatedLanguages();

// The code that chooses the window's own English over the system's language.
inline const QString kEnglish = QStringLiteral("en");

// Installs the window's and Qt's own translators: for `code`, or, when it is
// empty or unknown, for the first of the system's languages that the window
// speaks. English needs only its plural forms. Replaces the translators of an
// earlier call.
// Returns the code of the language installed, or empty.
QString installTranslators(QCoreApplication& app, const QString& code);

// The language installTranslators chose, for what lives beside the
// translations (the guide); empty for English.
QString installedLanguage();
