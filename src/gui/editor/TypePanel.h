#pragma once
#include "app/SheetRegistry.h"
#include "editor/Binding.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QGridLayout;
class QLineEdit;
class QVBoxLayout;

namespace tabrix {

class Book;
class PageEditor;
class PictureBox;
class TypePanel;

// What a page type's panel is made of: its binding table and the hooks for what the table cannot say.
struct TypeSpec {
    int type = 0;
    PageRows rows;
    // Builds the parts the table cannot (preview areas with movable items, menu buttons); the panel
    // builds a control for every row whose control does not exist yet.
    std::function<void(TypePanel&)> build;
    // Wires the parts together once every row has its control (a swatch repainting a text pane).
    std::function<void(TypePanel&)> afterBuild;
    std::function<void(TypePanel&, Book&, int page)> beforeLoad;
    std::function<void(TypePanel&, Book&, int page)> afterLoad;
    std::function<void(TypePanel&, Book&, int page)> afterStore;
    // The slot a media row writes now (a row may stand for several slots); null: the row's slot.
    std::function<int(TypePanel&, const PageRow&)> mediaSlot;
    // Runs after a picture or sound was put into or taken off the page.
    std::function<void(TypePanel&, const PageRow&)> afterMedia;
};

// The panel description of a page type, or nullptr for a type without a panel yet.
const TypeSpec* typeSpec(int type);

// The editor panel of one page type: a sheet of the page control that loads and stores the current
// page through the type's binding table.
class TypePanel : public PagePanel {
    Q_OBJECT
  public:
    TypePanel(PageEditor& editor, const TypeSpec& spec, QWidget* parent = nullptr);

    void loadPage(Book& book, int page) override;
    void storePage(Book& book, int page) override;

    int type() const { return spec_.type; }
    PageEditor& editor() { return editor_; }
    Book& book();
    int currentPage() const;

    // A named control of the panel.
    template <class T = QWidget> T* control(const QString& name) const { return findChild<T*>(name); }
    // The layout special parts go into (above the generated fields).
    QVBoxLayout* top() const { return top_; }

    // The media operations of a row, on the current page.
    void showMedia(const PageRow& row);
    void putMedia(const PageRow& row);
    void removeMedia(const PageRow& row);
    // Empties the controls of a media row, leaving the page as it is.
    void clearMedia(const PageRow& row);
    // The picture and name edit of an image row (the hidden shared edit when it names none).
    PictureBox* rowPicture(const PageRow& row) const;
    QLineEdit* rowEdit(const PageRow& row) const;
    QAbstractButton* rowButton(const PageRow& row) const;

  private:
    void buildRows();
    QWidget* buildField(const PageRow& row, QString& label);
    QWidget* buildPicture(const PageRow& row);

    PageEditor& editor_;
    const TypeSpec& spec_;
    QVBoxLayout* top_ = nullptr;
    QLineEdit* hiddenEdit_ = nullptr;
};

// The caption pattern (see CaptionPatterns.h) of part `index` of a row's captions: a number is that
// interface text, "@key" the program's own caption of that key, "#text" the text itself (a number
// shown as a number), anything else stands as written.
QString captionPattern(const char* entries, int index = 0);

} // namespace tabrix
