#pragma once

#include <QDialog>

class QListWidget;

// Preferences > Language: the window's languages by their own names, and the
// system's language, which the window follows until another is chosen.
class LanguageDialog : public QDialog {
    Q_OBJECT

public:
    // `current` is the stored choice: a language's code, or empty.
    LanguageDialog(const QString& current, QWidget* parent);

    // The chosen language's code; empty for the system's language.
    QString chosen() const;

private:
    QListWidget* list_;
};
