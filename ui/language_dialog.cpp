/*
 * Offers the languages in a list and hands back the code of the current one. Each language's item
 * carries its code under Qt::UserRole, and chosen() reads it from there. Nothing is stored here,
 * and chosen() answers after Cancel as well, so the caller has to check how the dialog ended.
 */
#include "ui/language_dialog.h"

#include "ui/languages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

LanguageDialog::LanguageDialog(const QString& current, QWidget* parent)
    : QDialog(parent)
    , list_(new QListWidget(this))
{
    setObjectName(QStringLiteral("LanguageDialog"));
    setWindowTitle(tr("Language"));
    list_->setObjectName(QStringLiteral("LanguageList"));
    list_->setAccessibleName(tr("Language"));

    auto* system = new QListWidgetItem(tr("System language"), list_);
    // Stays current when `current` is empty or matches no listed code, so chosen() has an item to
    // read.
    list_->setCurrentItem(system);
    // English is the program's own language, so it is listed as the others are.
    QList<Language> languages{{kEnglish, QStringLiteral("English")}};
    languages << translatedLanguages();
    for (const Language& language : languages) {
        auto* item = new QListWidgetItem(language.name, list_);
        item->setData(Qt::UserRole, language.code);
        if (language.code == current)
            list_->setCurrentItem(item);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating an item, such as by double-click, counts as OK.
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(new QLabel(tr("The new language takes effect when Hueloom restarts."), this));
    layout->addWidget(buttons);
}

QString LanguageDialog::chosen() const
{
    // The system's item was given no code, so its missing data becomes an empty string.
    return list_->currentItem()->data(Qt::UserRole).toString();
}
