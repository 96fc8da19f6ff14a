#pragma once
#include "shared/PageBinding.h"
#include "shared/PagePanel.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QToolButton;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

namespace tabrix {

class Book;
class PageEditor;
class PictureBox;
class TypePanel;
struct ResourceSelection;

// The parts of a panel its hooks need (typed controls found once, the state of the panel's own
// selection); a panel table that has hooks makes its own kind in `build` or `resolve`.
struct PanelParts {
    virtual ~PanelParts() = default;
};

// The panel table of a page type: its binding table and the hooks for what the table cannot say.
struct PanelTable {
    int type = 0;
    BindingRows rows;
    // Builds the parts the table cannot (preview areas with movable items, menu buttons); the panel
    // builds a control for every row whose control does not exist yet.
    std::function<void(TypePanel&)> build;
    // Runs once every control exists: finds the typed parts the hooks keep (TypePanel::find).
    std::function<void(TypePanel&)> resolve;
    std::function<void(TypePanel&, Book&, int page)> beforeLoad;
    std::function<void(TypePanel&, Book&, int page)> afterLoad;
    std::function<void(TypePanel&, Book&, int page)> afterStore;
    // The slot a media row writes now (a row may stand for several slots); null: the row's slot.
    std::function<int(TypePanel&, const BindingRow&)> mediaSlot;
    // Runs after a picture or sound was put into or taken off the page.
    std::function<void(TypePanel&, const BindingRow&)> afterMedia;
    // What a new page of the type holds before its panel first shows it; null: nothing.
    std::function<void(Book&, int page)> newPage;
    // The page keeps the sound flag it has (the word search, whose player reads it its own way): the
    // shared controls never write it.
    bool keepsSoundFlag = false;
};

// The panel table of a page type, or nullptr for a type without a panel yet.
const PanelTable* typePanel(int type);

// The editor panel of one page type: a sheet of the page control that loads and stores the current
// page through the type's panel table. Every control a row or a hook names is found when the panel is
// built; a missing one throws BindingError there and then.
class TypePanel : public PagePanel {
    Q_OBJECT
  public:
    TypePanel(PageEditor& editor, const PanelTable& table, QWidget* parent = nullptr);
    ~TypePanel() override;

    void loadPage(Book& book, int page) override;
    void storePage(Book& book, int page) override;
    void releasePage() override;

    // The object name of the panel of page type `type`: "multipleAnswerPanel" for MultipleAnswer.
    static QString objectNameOf(int type);

    int type() const { return table_.type; }
    const PanelTable& table() const { return table_; }
    PageEditor& editor() { return editor_; }
    Book& book();
    int currentPage() const;

    // A control of the panel by its name, for building and resolving only; throws BindingError when the
    // panel has none of that name and class.
    template <class T = QWidget> T* find(const QString& name) const { return need<T>(this, name); }
    template <class T = QWidget> T* find(const char* name) const { return need<T>(this, name); }
    // The layout special parts go into (above the generated fields).
    QVBoxLayout* top() const { return top_; }

    // The parts the hooks keep; `makeParts` once, in `build` or `resolve`.
    template <class P> P& makeParts() {
        parts_ = std::make_unique<P>();
        return static_cast<P&>(*parts_);
    }
    template <class P> P& parts() const { return static_cast<P&>(*parts_); }

    // The rows with their controls, in table order.
    const BoundRows& boundRows() const { return bound_; }

    // The media operations of a row, on the current page.
    void showMedia(const BoundRow& row);
    void putMedia(const BoundRow& row);
    void putMedia(const BoundRow& row, const ResourceSelection& selection);
    // Fills a media row without a drag: the file dialog on the resources folder (PageEditor::chooseResource).
    void chooseMedia(const BoundRow& row);
    void removeMedia(const BoundRow& row);
    // Empties the controls of a media row, leaving the page as it is.
    void clearMedia(const BoundRow& row);

  private:
    void buildRows();
    QWidget* buildField(const BindingRow& row, QString& label);
    QWidget* buildPicture(const BindingRow& row);
    QToolButton* chooseButton(const BindingRow& row, QWidget* parent);
    const BoundRow& boundOf(const BindingRow& row) const;
    int slotOf(const BindingRow& row);

    PageEditor& editor_;
    const PanelTable& table_;
    QVBoxLayout* top_ = nullptr;
    QLineEdit* hiddenEdit_ = nullptr;
    BoundRows bound_;
    std::unique_ptr<PanelParts> parts_;
};

// The caption pattern (see CaptionPatterns.h) of part `index` of a row's captions: a number is that
// interface text, "@key" the program's own caption of that key, "#text" the text itself (a number
// shown as a number), anything else stands as written.
QString captionPattern(const char* entries, int index = 0);

} // namespace tabrix
