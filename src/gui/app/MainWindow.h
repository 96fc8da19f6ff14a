#pragma once
#include "app/SheetRegistry.h"
#include "book/Book.h"
#include "shared/BookWindow.h"
#include "shared/DialogProvider.h"
#include "shared/PagePanel.h"
#include "shared/ProgramFolders.h"
#include "shared/ProgramIcons.h"
#include "shared/ResourceSelection.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace tabrix {

class ButtonBar;
class UnsavedChanges;
class AutoSave;

class BookPropertiesSheet;
class ResourcePanel;
class SoundPlayer;
class LanguageSwitcher;

// The main window: owns the one open book, the page control with its sheets, the
// toolbars and the keyboard routes. Every change of the shown sheet goes through showSheet().
class MainWindow : public BookWindow {
    Q_OBJECT
  public:
    // `dialogs` answers every question the window asks; null means the desktop's own dialogs.
    explicit MainWindow(const ProgramFolders& folders, std::unique_ptr<DialogProvider> dialogs = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    Book& book() override { return book_; }
    const ProgramFolders& folders() const override { return folders_; }
    DialogProvider& dialogs() override { return *dialogs_; }
    SheetRegistry& sheetRegistry() { return registry_; }
    const PageAreas& pageAreas() const override { return areas_; }
    BookPropertiesSheet* propertiesSheet() const { return properties_; }
    // What the resource lists last published; drop targets read it.
    ResourceSelection& resourceSelection() override { return resourceSelection_; }
    // Sound playback (one sound at a time) for every part of the window.
    SoundPlayer& sound() { return *sound_; }
    // The resource lists in the resources area.
    ResourcePanel* resourcePanel() const { return resources_; }

    // Shows sheet `index` of the page control: stores the panel it leaves into the book (the current
    // page, or the book settings) and loads the one it enters. A page-type sheet is made the first time
    // it is shown; a type with no panel yet shows the transit sheet.
    void showSheet(int index) override;
    int currentSheet() const override { return currentSheet_; }
    // The widget showing sheet `index`, or nullptr while it has not been made.
    QWidget* sheetWidget(int index) const override { return sheets_[index]; }
    // The page type of the page shown in the editor, 0 when none.
    uint8_t currentPageType() const { return currentPageType_; }

    // Runs a command as its button would, also while the button is disabled.
    void runCommand(Command command) override;
    // Routes a command to code outside the shell (page list operations, export, import ...).
    void setCommandHandler(Command command, std::function<void()> handler) override;
    // The keyboard rule: the key code alone picks the command; navigation keys act only while the
    // navigation panel is shown. Returns whether a command ran.
    bool formKeyDown(int key);
    // PageUp, PageDown, Home and End.
    static bool isPageKey(int key);
    // Whether a control (or the control it is part of) edits text or a list: the page keys are its own.
    static bool editsTextOrList(const QWidget* widget);

    // Book commands.
    void newBook();
    void openBook();
    // Opens a file without asking (the book named on the command line, the open dialog's choice).
    void openBookFile(const QString& path);
    // Both return whether the book was written.
    bool saveAs();
    bool quickSave();
    // Stores the shown editor (a page panel, the book properties) into the book, staying on its sheet.
    void storeShownEditor() override;
    // Whether the book differs from what was last opened or saved.
    UnsavedChanges& changes() override { return *changes_; }
    // Asked before the open book is replaced or the window closes: with unsaved changes, Save / Don't
    // save / Cancel (Save runs the quick save; a save that fails or is cancelled cancels). Returns
    // whether to go on. `unsaved` tells the caller whether the question was asked.
    bool keepChanges(bool* unsaved = nullptr);
    // Autosave and recovery of unsaved work.
    AutoSave& autoSave() { return *autoSave_; }
    // Offers copies left by programs that ended without saving (see AutoSave).
    bool offerRecovery();
    // Opens a recovered copy as an unsaved book named `name` whose file is `file` (where its save goes).
    bool openRecoveredBook(const QString& copy, const QString& name, const QString& file);
    // The window title: the version, and the book's name with "*" before it while changes are unsaved.
    void updateTitle();
    // The book name changed outside the properties sheet (the export sheet's rule): the title follows.
    void showBookName(const QString& name) override;
    // The name the save dialog keeps: the last name chosen for saving; empty after New and Open.
    QString saveFileName() const { return saveFileName_; }

    // The window title for a book name.
    static QString captionFor(const QString& bookName, bool modified = false);

    // Interface language (the language menu, the start sheet's list, the captions).
    LanguageSwitcher& language() { return *language_; }
    // The user's choice of language 0..11: saved in tabrix.cfg and applied at once.
    void setLanguage(int index);
    // Applies a language 0..11 for this run without saving it.
    void applyLanguage(int index);
    // The version item of the language menu: stores the shown editor, shows the start sheet, hides the
    // navigation and the page controls and empties the title bar. The book stays loaded.
    void showStartSheet();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildToolbar();
    void buildNavigation();
    // Puts the page's sound below the page buttons when the two do not fit side by side.
    void fitNavigation();
    void buildSheets();
    QWidget* buildStartSheet();
    QToolButton* toolButton(ButtonBar* bar, const char* name, const QString& text, ProgramIcon icon,
                            Command command);

    QWidget* ensureSheet(int index);
    void leaveSheet(int index);
    void enterSheet(int index);

    bool confirmDiscard();
    // The reset shared by New and Open: the book model and the save name.
    void resetBook();
    void enableBookCommands();
    bool writeBook(const QString& path);
    void help();

    ProgramFolders folders_;
    std::unique_ptr<DialogProvider> dialogs_;
    Book book_;
    SheetRegistry registry_;
    std::map<Command, std::function<void()>> handlers_;

    ResourceSelection resourceSelection_;
    QString saveFileName_;
    QString shownName_; // the book name as the properties sheet shows it
    UnsavedChanges* changes_ = nullptr;
    AutoSave* autoSave_ = nullptr;
    bool fullOpen_ = true;
    uint8_t currentPageType_ = 0;
    int currentSheet_ = -1;
    std::array<QWidget*, sheet::Count> sheets_{};
    PageAreas areas_;
    // The toolbar's commands that need an open book (save, import, export, preferences, pages).
    std::vector<QWidget*> bookCommands_;

    ButtonBar* toolBar_ = nullptr;
    QWidget* resourcesArea_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* titleBar_ = nullptr;
    QWidget* header_ = nullptr;
    QWidget* footer_ = nullptr;
    QScrollArea* sheetScroll_ = nullptr;
    QStackedWidget* sheetStack_ = nullptr;
    QWidget* navigation_ = nullptr;
    QBoxLayout* navigationRow_ = nullptr; // the page buttons (pageButtons_) and the page's sound (pageSound_)
    QWidget* pageButtons_ = nullptr;
    QWidget* pageSound_ = nullptr;
    BookPropertiesSheet* properties_ = nullptr;
    SoundPlayer* sound_ = nullptr;
    ResourcePanel* resources_ = nullptr;
    LanguageSwitcher* language_ = nullptr;
};

} // namespace tabrix
