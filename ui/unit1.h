#pragma once

#include "core/colour.h"
#include "core/rich_text.h"
#include "files/game_file.h"
#include "files/name_keeping.h"
#include "ui/name_history.h"

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QFileSystemWatcher;
class QMessageBox;
class QTimer;
class QKeyEvent;
class QMenu;
class QToolButton;
class HelpViewer;
class KeptNamesFile;
class NamesWindow;

namespace Ui {
class TForm1;
}

// The main window. Its layout lives in tform1.ui; the handlers adapt the
// boxes to the name coding and are split by concern over several sources;
// the members are grouped by the source that defines them.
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
    bool event(QEvent* event) override;                          // unit1.cpp
    bool eventFilter(QObject* watched, QEvent* event) override;  // keyboard.cpp

private:
    // unit1.cpp: the form, its events, and the boxes that tell of a load or
    // a save
    void bindEvents();
    void showFailure(const QString& message);
    void showNotices(const hueloom::FileResult& result);

    std::unique_ptr<Ui::TForm1> ui;
    bool activated_ = false;

    // name_entry.cpp: the entry box and the preview
    void RichEdit2Change();
    void RichEdit2Enter();
    void RichEdit2KeyDown();
    void joinLinesIntoCurrentStep();
    void updatePreview();
    void fitNamesToBoxes();

    bool joiningLines_ = false;
    // The entry box's change is filling the preview, which is no typing into it.
    bool mirroringPreview_ = false;

    // edit_handlers.cpp: Undo and Redo over the entry box, Copy Name, and the
    // name the loaded file holds (the status bar and Edit Current Name)
    void Undo1Click();
    void Redo1Click();
    void CopyName1Click();
    void RichEdit2ContextMenu(const QPoint& position);
    void recordNameStep();
    void restoreName(const NameHistory::State& state);
    void EditCurrentName1Click();
    void showCurrentName();
    void showName(std::optional<std::string_view> encoded, std::optional<std::string_view> lineWithOtherKey);

    NameHistory nameHistory_;
    // The name the loaded settings file holds, as last loaded or written;
    // none without a name line.
    std::optional<std::vector<hueloom::RichChar>> currentName_;

    // letter_handlers.cpp: what the game will show, as marks in the preview,
    // and Edit > Use the Game's Letters
    void addGameLettersAction();
    void RichEdit4Change();
    void UseTheGamesLetters1Click();

    QAction* UseTheGamesLetters1 = nullptr;  // made in code, owned by the window

    // colour_buttons.cpp
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void colourSelectedText(hueloom::Colour colour);
    void fitColourCaptions();
    QToolButton* colourButton(const hueloom::GameColour& colour) const;

    // character_picker.cpp
    void ListBox1Click();
    void Edit4Change();
    void SpeedButton2Click();

    // file_handlers.cpp: the first activation, the File commands but Save
    // and Recent Files, Change Ini Directory, Help Contents, and the one
    // place that sets the current file
    void FormActivate();
    void New1Click();
    void Open1Click();
    void ChangeIniDirectory1Click();
    void Exit1Click();
    void HelpContents1Click();
    void chooseFirstFile();
    // No folder: the dialog starts where the last one left off. A name that
    // did not open is proposed in its own folder.
    void chooseAndLoadFile(const QString& caption, const QString& folder = QString());
    bool openFile(const QString& path);
    bool loadGameFile(const QString& path);

    // How a command changes the current file. setCurrentFile's table says
    // what each does; where they differ, they differ on purpose.
    enum class FileChange {
        Loaded,         // the lines are the file's; Hueloom.INI need not name it
        Opened,         // ... and Hueloom.INI names it, so Save writes to it
        OpenedAtStart,  // the same at start-up, keeping the first caption
        Saved,          // Save wrote the loaded file
        SavedAsLoaded,  // Save As wrote the loaded file itself
        SavedAsCopy,    // Save As wrote the lines to another file
    };
    // What the loaded file holds after a change, as far as the window knows.
    enum class LoadedFile {
        Unchanged,
        AsRead,   // the lines just read from it
        AsSaved,  // the lines with the name line this window just wrote
    };
    void setCurrentFile(const QString& path, FileChange change);

    hueloom::GameFile gameFile_;
    QString fileToOpen_;
    // Where Help Contents looks for the guide.
    QString startupDirectory_;
    QPointer<HelpViewer> helpViewer_;
    // Save's advice differs once Save As has written the loaded lines.
    bool savedAsSinceLoad_ = false;
    // What the next file dialogs propose, each dialog being new: Open, a
    // name that did not open, to be put right; Save As, the file opened or
    // the last name chosen in it.
    QString openProposal_;
    QString saveAsProposal_;

    // recent_files_menu.cpp: File > Recent Files
    void RecentFiles1Show();
    void rememberRecentFile(const QString& path);
    void clearRecentFiles();

    // save_handlers.cpp: Save and Save As
    void Save1Click();
    void SaveAs2Click();
    void tellHowToOpenAFile();
    std::string encodePreviewAndCopy();
    bool replaceConfirmed(const QString& caption, const QString& path);
    bool nameLineMayBeReplaced();
    bool binaryFileMayBeChanged(const hueloom::FileResult& refusal);
    void reportSave(const hueloom::FileResult& result);

    // file_watch.cpp: watching the loaded file while it is open
    void watchLoadedFile(LoadedFile loaded);
    void loadedFileChanged();
    void tellOfFileChange(const QString& message);
    void tellWaitingFileChange();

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
    // The watch's message while another box is open; empty when none waits.
    QString waitingFileChange_;

    // names_handlers.cpp: the Names menu (Keep This Name, Kept Names, the
    // names kept last, Import, Export), Edit > Copy as Text and Paste as
    // Name, and putting a whole name into the entry box
    void KeepThisName1Click();
    void KeptNames1Click();
    void layOutNamesMenu(const std::function<void(QMenu* menu)>& addNames);
    void Names1Show();
    void addKeptNamesTo(QMenu* menu);
    bool namesMenuKey(const QKeyEvent& key);
    void Import1Click();
    void Export1Click();
    void CopyAsText1Click();
    void PasteAsName1Click();
    std::vector<hueloom::RichChar> nameAsSaved() const;
    void putNameInEntry(const std::vector<hueloom::RichChar>& name);

    // Read first when the Names menu or window opens, or a name is kept.
    KeptNamesFile* keptNames_;
    QPointer<NamesWindow> namesWindow_;
    // The digits typed into the open Names menu, for numbers of several.
    QString namesMenuDigits_;

    // keyboard.cpp
    void bindShortcuts();
    void pressWith(QToolButton* button, const QList<QKeySequence>& keys);
    bool characterListKey(const QKeyEvent& key);
    bool menuBarEvent(QEvent* event);

    // language_handlers.cpp: Preferences > Language
    void Language1Click();

    // keep_name_handlers.cpp: Preferences > Keep My Name in the File, which
    // answers the game putting another name back by saving ours again
    void KeepMyName1Click(bool keep);
    void keepNameOnceQuiet();
    void keepNameNow();
    QString keptNameText(const std::optional<std::string>& encoded) const;

    // Restarted by each change of the file, so it fires once the file has
    // been quiet; made at the first put-back.
    QTimer* keepNameQuiet_ = nullptr;
    std::optional<hueloom::os::FileIdentity> keepNameSeen_;
    // The version last answered, so that one change is answered once.
    std::optional<hueloom::os::FileIdentity> keepNameAnswered_;
    int keepNameTries_ = 0;
    hueloom::PutBackLimit keepNameLimit_;
    // Set when the limit was reached; a Save of the player's lifts it.
    bool keepNameStopped_ = false;
};
