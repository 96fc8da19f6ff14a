#pragma once
// What every part of the desktop program may ask of the window it works in: the open book, the
// program's folders and dialogs, the shown sheet, the commands, and the areas the page editor fills.
// The main window implements it; the floors below it know the window through this class only.
#include "pages/PageCatalogue.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;

namespace tabrix {

class Book;
class DialogProvider;
class UnsavedChanges;
struct ProgramFolders;
struct ResourceSelection;

// What the toolbars and the keyboard ask the window to do.
enum class Command {
    Help,        // F1
    NewBook,     // F2
    Open,        // F3
    Save,        // F4: save with the dialog
    Export,      // F5
    Preferences, // F6
    Pages,       // F7
    NewPage,     // F8
    Clone,       // F9
    DeletePage,  // F10
    PageList,    // F11
    First,       // Home
    Back,        // PageDown
    Forward,     // PageUp
    Last,        // End
    QuickSave,   // the disk button of the page bar
    Import,
    Close,
};

// The sheets of the page control that are not page types; page type t is sheet t + FirstPageType - 1.
namespace sheet {
constexpr int Start = 0;
constexpr int Chooser = 1;
constexpr int Transit = 2;
constexpr int PageOrder = 3;
constexpr int Properties = 4;
constexpr int Export = 5;
constexpr int Import = 6;
constexpr int FirstPageType = 7;
constexpr int Count = FirstPageType + kPageTypeCount;
} // namespace sheet

// The areas of the window around the sheets that the page editor fills and shows: made by the window,
// each of the class named here.
struct PageAreas {
    QLabel* title = nullptr;           // the bar above the sheets
    QWidget* header = nullptr;         // above the sheets: page properties button, options, header
    QWidget* footer = nullptr;         // below the sheets: the footer
    QFrame* pageProperties = nullptr;  // floats over the sheets
    QWidget* navigation = nullptr;     // the bar below the footer: page buttons and page sound
    QWidget* pageButtons = nullptr;    // the page buttons and the jump list (a horizontal box)
    QComboBox* pageJump = nullptr;     // the jump list
    QGroupBox* pageSound = nullptr;    // the page's sound (a horizontal box)
    QWidget* chooserArea = nullptr;    // the chooser's place on its sheet (a vertical box)
    QWidget* pageOrderSheet = nullptr; // the page order sheet, empty
    QWidget* resources = nullptr;      // the resources panel beside the sheets
};

class BookWindow : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    virtual Book& book() = 0;
    virtual const ProgramFolders& folders() const = 0;
    virtual DialogProvider& dialogs() = 0;
    // What the resource lists last published; drop targets read it.
    virtual ResourceSelection& resourceSelection() = 0;
    // Whether the book differs from what was last opened or saved.
    virtual UnsavedChanges& changes() = 0;
    virtual const PageAreas& pageAreas() const = 0;

    // Shows sheet `index` of the page control: stores the panel it leaves into the book (the current
    // page, or the book settings) and loads the one it enters.
    virtual void showSheet(int index) = 0;
    virtual int currentSheet() const = 0;
    // The widget showing sheet `index`, or nullptr while it has not been made.
    virtual QWidget* sheetWidget(int index) const = 0;
    // Stores the shown editor (a page panel, the book properties) into the book, staying on its sheet.
    virtual void storeShownEditor() = 0;

    // Runs a command as its button would, also while the button is disabled.
    virtual void runCommand(Command command) = 0;
    // Routes a command to code outside the window (page list operations, export, import ...).
    virtual void setCommandHandler(Command command, std::function<void()> handler) = 0;
    // The book name changed outside the properties sheet (the export sheet's rule): the title follows.
    virtual void showBookName(const QString& name) = 0;

  signals:
    // The program came back to the foreground: the resource lists re-read their folder.
    void applicationActivated();
    // The shown sheet changed (after the entered sheet was loaded).
    void sheetChanged(int from, int to);
    // The book was reset to an empty book (New, and the first step of Open): the other sheets reset
    // their own state (rich-text buffers, export switches, resource views).
    void bookReset();
    // A book file was read (successfully or not) and the book-properties sheet shows it.
    void bookOpened(bool ok);
    // The interface language changed: emitted first thing when the texts are written into the window,
    // so the page-type chooser rebuilds its buttons before the shell's captions are set, and panels
    // retitle the components the caption table does not name.
    void languageChanged();
};

} // namespace tabrix
