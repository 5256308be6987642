#pragma once

#include "core/colour.h"
#include "core/rich_text.h"
#include "files/game_file.h"
#include "ui/name_history.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QFileDialog;
class QFileSystemWatcher;
class QMessageBox;
class QTimer;
class QKeyEvent;
class QToolButton;
class HelpViewer;

namespace Ui {
class TForm1;
}

// The main window. Its layout lives in tform1.ui; the handlers adapt the
// boxes to the name coding and are split by concern over several sources.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Opened at the first activation, as File > Open opens a file, in place
    // of the stored one.
    void openAtStart(const QString& path) { fileToOpen_ = path; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Name entry and preview
    void RichEdit2Change();
    void RichEdit2Enter();
    void RichEdit2KeyDown();
    void joinLinesIntoCurrentStep();
    void updatePreview();
    void fitNamesToBoxes();

    // Undo and Redo over the entry box, and Copy Name
    void Undo1Click();
    void Redo1Click();
    void CopyName1Click();
    void RichEdit2ContextMenu(const QPoint& position);
    void recordNameStep();
    void restoreName(const NameHistory::State& state);

    // The name the loaded file holds: the status bar and Edit Current Name
    void EditCurrentName1Click();
    void showCurrentName();
    void showName(std::optional<std::string_view> encoded);

    // What the game will show: marks in the preview, Edit > Use the Game's Letters
    void addGameLettersAction();
    void RichEdit4Change();
    void UseTheGamesLetters1Click();

    // Colour buttons
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void colourSelectedText(hueloom::Colour colour);
    QToolButton* colourButton(const hueloom::GameColour& colour) const;

    // Character picker
    void ListBox1Click();
    void Edit4Change();
    void SpeedButton2Click();

    // Activation, file, preferences and help commands
    void FormActivate();
    void New1Click();
    void Open1Click();
    void Exit1Click();
    void ChangeIniDirectory1Click();
    void Language1Click();
    void HelpContents1Click();
    void chooseFirstFile();
    void RecentFiles1Show();
    void rememberRecentFile(const QString& path);
    void clearRecentFiles();
    void chooseAndLoadFile();
    bool openFile(const QString& path);
    bool loadGameFile(const QString& path);

    // How a command changes the current file; where commands differ, they
    // differ on purpose.
    enum class FileChange {
        Loaded,         // the lines are the file's; Hueloom.INI need not name it
        Opened,         // ... and Hueloom.INI names it, so Save writes to it
        OpenedAtStart,  // the same at start-up, keeping the first caption
        Saved,          // Save wrote the loaded file
        SavedAs,        // Save As wrote the lines to `path`
    };
    // The one place that sets the current file: the loaded path, the caption,
    // Save's state, the status bar's file, the save dialog's proposal and
    // whether a Save As wrote the lines since they were loaded.
    void setCurrentFile(const QString& path, FileChange change);

    // Save and Save As
    void Save1Click();
    void SaveAs2Click();
    std::string encodePreviewAndCopy();
    bool replaceConfirmed(const QString& path);
    bool nameLineMayBeReplaced();
    void reportSave(const hueloom::FileResult& result);

    // The dialogs cost start-up time, so they are made when first needed.
    QFileDialog* openDialog();
    QFileDialog* saveDialog();
    void showFailure(const QString& message);
    void showNotices(const hueloom::FileResult& result);

    // Watching the loaded file while it is open (file_watch.cpp)
    void watchLoadedFile(const QString& changedPath, FileChange change);
    void loadedFileChanged();
    void tellOfFileChange(const QString& message);

    void bindEvents();

    // Keyboard
    void bindShortcuts();
    void pressWith(QToolButton* button, const QList<QKeySequence>& keys);
    bool characterListKey(const QKeyEvent& key);
    bool menuBarEvent(QEvent* event);

    std::unique_ptr<Ui::TForm1> ui;
    QAction* UseTheGamesLetters1 = nullptr;  // made in code, owned by the window

    hueloom::GameFile gameFile_;
    // The path the lines were loaded from, as the user gave it.
    NameHistory nameHistory_;
    // The name the loaded settings file holds, as last loaded or written;
    // none without a name line.
    std::optional<std::vector<hueloom::RichChar>> currentName_;
    bool joiningLines_ = false;
    // The entry box's change is filling the preview, which is no typing into it.
    bool mirroringPreview_ = false;
    // Save's advice differs once Save As has written the loaded lines elsewhere.
    bool savedAsSinceLoad_ = false;
    bool activated_ = false;
    QString startupDirectory_;
    QString fileToOpen_;
    // Made when first needed; children of the form, so that they centre on it.
    std::unique_ptr<QFileDialog> OpenDialog1;
    std::unique_ptr<QFileDialog> SaveDialog1;
    QPointer<HelpViewer> helpViewer_;
    // Made at the first load. The folder is watched too: a rename over the
    // file or its re-creation leaves the file's own watch on the old file.
    QFileSystemWatcher* fileWatcher_ = nullptr;
    QTimer* fileWatchDelay_ = nullptr;
    // The version the window last showed, so neither our own saves nor
    // changes to other files in the folder are read again.
    std::optional<hueloom::os::FileIdentity> watchedVersion_;
    // The name line text this window last saved into the loaded file.
    std::optional<std::string> savedName_;
    QPointer<QMessageBox> fileChangeBox_;
};
