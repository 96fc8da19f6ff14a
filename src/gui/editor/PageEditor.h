#pragma once
#include "book/PageLinks.h"
#include "shared/PageBinding.h"

#include <QObject>

#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace tabrix {

class Book;
class DialogProvider;
class BookWindow;
class ResourcePanel;
class SoundPlayer;
struct PageAreas;
class PageHistory;
class TypeChooser;
struct PageSnapshot;
struct ResourceSelection;

// Page editing in the main window: the controls every page shares, loading and storing their part of
// a page, the type chooser, the page list commands and the page order window. One per window, made by
// install(); the page-type panels call back into it.
class PageEditor : public QObject {
    Q_OBJECT
  public:
    // Makes the editor of a window: fills the shared page controls, the chooser and the page order
    // sheet, and routes the page list commands. Sounds play through `sound`; files chosen for a slot
    // come from the folder of `resources` (none: anywhere).
    static PageEditor* install(BookWindow& window, SoundPlayer& sound, ResourcePanel* resources);

    // The panel of page type `type` on a new sheet, or nullptr for a type without a panel.
    QWidget* makePanel(int type, QWidget* parent);

    BookWindow& window() { return window_; }
    Book& book();
    DialogProvider& dialogs();
    const ResourceSelection& selection();
    // Asks for a picture (or a sound) with the file dialog, on the resources folder. A file chosen
    // elsewhere is copied into the folder first, as the resources panel imports files. Returns the
    // path the slot takes, or "" when the person cancelled or the copy failed (which is then said).
    QString chooseResource(QWidget* parent, bool sound);
    // The same with the dialog's own title and filter (in the dialogs' notation, "HTML|*.html|*.*|*.*").
    QString chooseResourceFile(QWidget* parent, const QString& title, const QString& filter);
    // The chooser, its buttons made.
    TypeChooser* chooser() const;
    // Undo and redo of the page operations.
    PageHistory& history() { return *history_; }
    // Puts the pages of a snapshot into the book and shows them: the page order window stays and lists
    // them anew; otherwise the current page shows in its panel (the chooser when there is none).
    void showPages(const PageSnapshot& pages);

    // entrapaxina, the part shared by every type: header, footer, page properties, page sound and the
    // two page options; records the type in slot 0 and selects the page in the jump list.
    void loadShared(int type);
    // pasar, the shared part.
    void storeShared(int type);
    void showSharedControls(bool show);
    // The title bar shows a caption pattern (see CaptionPatterns.h); "" empties it.
    void setTitle(const QString& pattern);

    // Page list commands.
    void goToPage(int n);
    void forward();
    void back();
    void first();
    void last();
    void showPagesSheet();
    void clone();
    void deleteCurrentPage();
    void newPage();
    // startPageOfType: a new page of the type after the current page, shown in its panel.
    void startPageOfType(int type);
    void showPageOrder();
    void applyPageOrder();

    // The jump list holds exactly 1..PageCount and shows the current page.
    void refreshJumpList();

    // Plays a slot's sound through the window's sound layer.
    void playSound(const QString& path);

    // Says that a book holds at most 99 pages.
    void tellPageLimit();
    // Says which links lost the page they pointed at, and are now empty.
    void tellEmptiedLinks(const std::vector<EmptiedLink>& emptied);

  private:
    PageEditor(BookWindow& window, SoundPlayer& sound, ResourcePanel* resources);
    void buildSharedControls();
    void buildPageOrderSheet();
    void registerCommands();
    void onSheetChanged(int from, int to);
    // Shows the current page in the panel of its type; a page without a valid type stays on the
    // transit sheet.
    void showCurrentPage();
    void transit();
    bool pageShowing() const;

    BookWindow& window_;
    const PageAreas& areas_;
    SoundPlayer& sound_;
    ResourcePanel* resources_;
    TypeChooser* chooser_ = nullptr;
    PageHistory* history_ = nullptr;
    QComboBox* jump_ = nullptr;
    QLabel* titleBar_ = nullptr;
    QListWidget* order_ = nullptr;
    BindingRows shared_;
    BoundRows sharedBound_;
    QAbstractButton* playPageSound_ = nullptr;
    QLineEdit* pageSoundName_ = nullptr;
    QAbstractButton* autoPlay_ = nullptr;
    QWidget* pageSound_ = nullptr;
    QToolButton* pagePropertiesButton_ = nullptr;
};

} // namespace tabrix
