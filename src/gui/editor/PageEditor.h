#pragma once
#include "book/PageLinks.h"
#include "editor/PageRows.h"

#include <QObject>

#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tabrix {

class Book;
class DialogProvider;
class MainWindow;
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
    // sheet, registers the page-type panels and the page list commands.
    static PageEditor* install(MainWindow& window);

    MainWindow& window() { return window_; }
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
    void vercomunes(bool show);
    // The title bar `titular` shows a caption pattern (see CaptionPatterns.h); "" empties it.
    void setTitle(const QString& pattern);

    // Page list commands.
    void saltaapaxina(int n);
    void forward();
    void back();
    void first();
    void last();
    void bpaxinas();
    void clone();
    void deleteCurrentPage();
    void newPage();
    // iniciatipo: a new page of the type after the current page, shown in its panel.
    void iniciatipo(int type);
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
    explicit PageEditor(MainWindow& window);
    void buildSharedControls();
    void buildPageOrderSheet();
    void registerPanels();
    void registerCommands();
    void onSheetChanged(int from, int to);
    // Shows the current page in the panel of its type; a page without a valid type stays on the
    // transit sheet.
    void showCurrentPage();
    void transit();
    bool pageShowing() const;

    MainWindow& window_;
    TypeChooser* chooser_ = nullptr;
    PageHistory* history_ = nullptr;
    QComboBox* jump_ = nullptr;
    QLabel* titular_ = nullptr;
    QListWidget* order_ = nullptr;
    PageRows shared_;
    BoundRows sharedBound_;
    QAbstractButton* plson_ = nullptr;
    QLineEdit* txtson_ = nullptr;
    QAbstractButton* autoson_ = nullptr;
    QWidget* grson_ = nullptr;
};

} // namespace tabrix
