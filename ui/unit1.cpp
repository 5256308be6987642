#include "ui/unit1.h"

#include "core/preview_length_scan.h"
#include "files/preferences.h"
#include "ui/file_messages.h"
#include "ui/game_colour_qt.h"
#include "ui/glyph.h"
#include "ui/guarded_application.h"
#include "ui/kept_names_file.h"
#include "ui_tform1.h"

#include <QFont>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <algorithm>

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , keptNames_(new KeptNamesFile(this))
{
    // The form names the Windows fonts it was drawn with. Where MS Sans Serif
    // is missing, Arial or its metric twin Liberation Sans keeps the captions
    // inside their places.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    ui->setupUi(this);
    setWindowIcon(crispIcon(resourceImage(QStringLiteral(":/images/hueloom.xpm"), "xpm")));

    for (const hueloom::GameColour& colour : hueloom::kGameColours)
        colourButton(colour)->setIcon(
            glyphIcon(QStringLiteral(":/images/%1.xpm").arg(QLatin1StringView(colour.name))));
    fitColourCaptions();
    ui->SpeedButton2->setIcon(glyphIcon(QStringLiteral(":/images/add_character.xpm"), 2));
    ui->StatusBar1->showBudget(hueloom::PreviewLengthScan(ui->RichEdit2->richText()), 0);

    // The client area is exactly the panel; the menu bar sits above it and
    // the status bar below.
    resize(ui->Panel1->width(),
           menuBar()->sizeHint().height() + ui->Panel1->height() + statusBar()->sizeHint().height());
    const QRect available = screen()->availableGeometry();
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), available);
    setGeometry(centred);
    // A window larger than the screen (scale 2 on 1024 x 768) keeps its title
    // bar and menus on it: its frame starts at the screen's edge.
    if (centred.left() < available.left() || centred.top() < available.top())
        move(std::max(centred.left(), available.left()), std::max(centred.top(), available.top()));

    // The list ends in blank rows, which pick nothing: a screen reader says
    // so instead of reading out empty entries.
    for (int row = 0; row < ui->ListBox1->count(); ++row) {
        if (QListWidgetItem* item = ui->ListBox1->item(row); item->text().isEmpty())
            item->setData(Qt::AccessibleTextRole, tr("No character"));
    }
    // The list covers the picker's two boxes, so no one sees them: hidden,
    // they are not reported as shown either, and still carry the pick.
    ui->Edit4->hide();
    ui->RichEdit3->hide();

    // The preview's olive, as the kept names and the status bar show it.
    QPalette preview = ui->RichEdit4->palette();
    preview.setColor(QPalette::Base, kPreviewBackground);
    ui->RichEdit4->setPalette(preview);

    layOutNamesMenu({});
    addGameLettersAction();
    bindEvents();
    bindShortcuts();
}

TForm1::~TForm1() = default;

void TForm1::bindEvents()
{
    connect(ui->RichEdit2, &RichEdit::changed, this, &TForm1::RichEdit2Change);
    connect(ui->RichEdit2, &RichEdit::entered, this, &TForm1::RichEdit2Enter);
    connect(ui->RichEdit2, &RichEdit::keyPressed, this, &TForm1::RichEdit2KeyDown);
    ui->RichEdit2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->RichEdit2, &RichEdit::customContextMenuRequested, this, &TForm1::RichEdit2ContextMenu);
    connect(ui->RichEdit2, &RichEdit::changed, this, &TForm1::fitNamesToBoxes);
    connect(ui->RichEdit4, &RichEdit::changed, this, &TForm1::fitNamesToBoxes);
    connect(ui->RichEdit4, &RichEdit::changed, this, &TForm1::RichEdit4Change);
    connect(UseTheGamesLetters1, &QAction::triggered, this, &TForm1::UseTheGamesLetters1Click);

    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(ui->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
    connect(ui->SpeedButton4, &QToolButton::clicked, this, &TForm1::SpeedButton4Click);
    connect(ui->SpeedButton5, &QToolButton::clicked, this, &TForm1::SpeedButton5Click);
    connect(ui->SpeedButton6, &QToolButton::clicked, this, &TForm1::SpeedButton6Click);

    connect(ui->ListBox1, &QListWidget::itemSelectionChanged, this, &TForm1::ListBox1Click);
    connect(ui->Edit4, &QLineEdit::textChanged, this, &TForm1::Edit4Change);
    connect(ui->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);

    connect(ui->Undo1, &QAction::triggered, this, &TForm1::Undo1Click);
    connect(ui->Redo1, &QAction::triggered, this, &TForm1::Redo1Click);
    connect(ui->CopyName1, &QAction::triggered, this, &TForm1::CopyName1Click);

    connect(ui->EditCurrentName1, &QAction::triggered, this, &TForm1::EditCurrentName1Click);
    connect(ui->CopyAsText1, &QAction::triggered, this, &TForm1::CopyAsText1Click);
    connect(ui->PasteAsName1, &QAction::triggered, this, &TForm1::PasteAsName1Click);

    connect(ui->Names1, &QMenu::aboutToShow, this, &TForm1::Names1Show);
    connect(ui->KeepThisName1, &QAction::triggered, this, &TForm1::KeepThisName1Click);
    connect(ui->KeptNames1, &QAction::triggered, this, &TForm1::KeptNames1Click);
    connect(ui->Import1, &QAction::triggered, this, &TForm1::Import1Click);
    connect(ui->Export1, &QAction::triggered, this, &TForm1::Export1Click);

    connect(ui->New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(ui->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(ui->RecentFiles1, &QMenu::aboutToShow, this, &TForm1::RecentFiles1Show);
    connect(ui->Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(ui->SaveAs2, &QAction::triggered, this, &TForm1::SaveAs2Click);
    connect(ui->Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(ui->ChangeIniDirectory1, &QAction::triggered, this, &TForm1::ChangeIniDirectory1Click);
    connect(ui->Language1, &QAction::triggered, this, &TForm1::Language1Click);
    ui->KeepMyName1->setChecked(hueloom::readKeepName());
    connect(ui->KeepMyName1, &QAction::toggled, this, &TForm1::KeepMyName1Click);
    connect(ui->HelpContents1, &QAction::triggered, this, &TForm1::HelpContents1Click);
}

bool TForm1::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // Only the first activation loads the settings file; coming back from a
    // dialog or another program does not.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return handled;
}

void TForm1::showNotices(const hueloom::FileResult& result)
{
    if (const QString notices = noticesMessage(result); !notices.isEmpty())
        QMessageBox::information(this, GuardedApplication::title(), notices + QLatin1Char('.'));
}

void TForm1::showFailure(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, GuardedApplication::title(), message + QLatin1Char('.'),
                    QMessageBox::Ok, this);
    box.exec();
}
