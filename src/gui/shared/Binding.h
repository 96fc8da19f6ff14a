#pragma once
// The one binding of the desktop program: a table of rows ties the fields of the book (a slot or a wide
// text of a page, or a book-wide setting) to the controls that edit them. A panel or sheet resolves its
// rows once, when it is built: each row then holds typed pointers to its controls (BoundControl), and a
// control that is missing or of the wrong class throws BindingError there and then. Loading and
// storing walk the resolved rows (PageBinding.h for pages, loadSettingRows / storeSettingRows for
// settings) and never look a control up nor cast one.

#include <QList>
#include <QString>
#include <QWidget>

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace tabrix {

class Book;
class ColorSwatch;
class HtmlView;
class MediaNameEdit;
class PictureBox;

enum class BindingKind {
    Text,         // a line edit, a text box, an HTML pane or a combo box: the text as it stands
    Flag,         // a check box or radio button: ticked for "1" (a page row may name other values)
    InvertedFlag, // as Flag with the meaning turned round
    Choice,       // a combo box: the index as decimal text
    Colour,       // a colour swatch: six hexadecimal digits RRGGBB
    Media,        // a read-only name edit: shows the file name, keeps the full reference
    List,         // a list box: the items, one a line
    Buttons,      // radio buttons or check boxes standing for one value each; the value of the one ticked
    Left,         // the left, top, width or height of a control, as a decimal number
    Top,
    Width,
    Height,
    Wide,      // a text box or an HTML pane showing one of the page's wide texts
    Image,     // a picture with its name edit; written by the media operations, never stored
    Sound,     // a play button with its name edit; as Image
    FileName,  // a name edit alone showing the file a slot names; as Image
    CommaList, // several edits sharing one comma-separated slot
    ComboText, // a combo box's text
    GridRow,   // one row of a grid of characters
};

// Slot kWideSlot + i of a page row names the page's wide text T i.
inline constexpr int kWideSlot = 100;
// The slot of a settings row, which names a book-wide field through `get` and `set` instead.
inline constexpr int kNoSlot = -1;

enum BindingOption : uint16_t {
    WriteDefault = 1,   // an empty slot receives the default, not only the control
    KeepWhenEmpty = 2,  // an empty slot leaves the control as it is
    LoadOnly = 4,       // never stored
    StoreOnly = 8,      // never loaded: the control keeps its state between pages
    Multiline = 16,     // the panel builds a text box, not a line edit
    Html = 32,          // the panel builds an HTML pane
    SameLine = 128,     // the panel puts the control on the line of the row before
    EmptyDefault = 256, // Buttons: the default stands for an empty slot only; another value outside the
                        // list ticks no button (and so is stored back unchanged)
    NumberChoice = 512, // Buttons: the slot is read as a number; empty or other text takes the default,
                        // a number no button stands for ticks none
};

// One field tied to one control (several for Buttons, CommaList, Image and Sound).
//
// - Buttons: control "a|b|c"; values "1|2|3", one per button. A button may stand for several stored
//   values, "6,2": any of them ticks it, and storing writes the first. `def` is the value taken when the
//   slot matches no button (nullptr: none is ticked); `none` what is stored when none is ticked (nullptr
//   keeps the slot as it was, so a value outside the list survives a load and a store).
// - CommaList: control "a|b|c|d", the edits a comma-separated slot is spread over, in order. Items beyond
//   the last edit stay in the last one, commas and all; storing joins the first edit and every later one
//   that is not empty with ",".
// - ComboText: a combo box showing the slot as its text. A slot that is no item of a fixed combo box
//   leaves it without a current item and is stored back unchanged.
// - GridRow: control = a widget that implements GridCells; `part` = the grid row the slot holds, one
//   character (Unicode code point) per column. `def` is the character of an empty cell; with WriteDefault
//   a shorter slot is padded with it and the padded text written back.
struct BindingRow {
    int slot;
    // The object name; "a|b|c" for the buttons of a choice or the edits of a comma list,
    // "picture|edit" for an image (no edit: the panel's hidden name edit) and "button|edit" for a sound.
    const char* control;
    BindingKind kind;
    // What an empty slot shows (and, with WriteDefault, receives). Numbers use it for a text that is not
    // a number too. Colours: "@corfondo" and "@cortexto" are the book's colours, "@swatch" the colour the
    // swatch shows now; an empty colour slot always receives its default.
    const char* def = nullptr;
    uint16_t options = 0;
    // Flags: "on|off", the texts stored ticked and unticked (default "1|0", inverted "0|1"); a Flag is
    // ticked when the slot is `on`, an InvertedFlag unless it is `off`. Buttons: see above.
    const char* values = nullptr;
    // Buttons: what is stored when none is ticked; nullptr keeps the slot.
    const char* none = nullptr;
    // Interface texts of the built controls' captions, "53" or "105|106|107"; "@key" is the program's own
    // caption of that key; a part with braces is a caption pattern as it stands ("{68} {79}": two texts);
    // "#3" is the number 3 as it stands (a picture's own number); other text stands as written (nullptr:
    // no caption): "Alt" (the alternative text of a picture) and "HTML" are names of the web's own, the
    // same in every interface language.
    const char* caption = nullptr;
    // GridRow: the row of the grid. Image and Sound rows whose slot a hook chooses
    // (PanelTable::mediaSlot): how many slots after `slot` the row stands for as well.
    int part = 0;
    // A settings row (slot kNoSlot): reads and writes its field of the book, as UTF-8 text.
    std::function<std::string(const Book&)> get = {};
    std::function<void(Book&, const std::string&)> set = {};
};
using BindingRows = std::vector<BindingRow>;

// A settings row: `control` edits the field that `get` reads and `set` writes.
BindingRow settingRow(const char* control, BindingKind kind, std::function<std::string(const Book&)> get,
                      std::function<void(Book&, const std::string&)> set);

// A grid of one-character cells (the symmetry figure, the formula rows) as a GridRow sees it.
class GridCells {
  public:
    virtual ~GridCells() = default;
    virtual int gridColumns() const = 0;
    virtual QString gridCell(int column, int row) const = 0;
    virtual void setGridCell(int column, int row, const QString& text) = 0;
};

// The controls of a resolved row, typed; which one a row holds follows from its kind (and, for a text,
// from the class of its control).
namespace bound {
struct LineText {
    QLineEdit* edit;
};
struct PlainText {
    QPlainTextEdit* edit;
};
struct HtmlText {
    HtmlView* view;
};
struct ComboEntry { // a Text row on a combo box: the text shown, typed or picked
    QComboBox* combo;
};
struct ComboItems { // a ComboText row: an item of the list, or any text of an editable box
    QComboBox* combo;
};
struct ComboIndex {
    QComboBox* combo;
};
struct Check {
    QAbstractButton* button;
};
struct Swatch {
    ColorSwatch* swatch;
};
struct MediaName {
    MediaNameEdit* edit;
};
struct ListItems {
    QListWidget* list;
};
struct Geometry {
    QWidget* widget;
    BindingKind side; // Left, Top, Width or Height
};
struct ButtonGroup {
    std::vector<QAbstractButton*> buttons;
};
struct CommaEdits {
    std::vector<QLineEdit*> edits;
};
struct GridLine {
    QWidget* widget;
    GridCells* grid;
};
struct PictureSlot {
    PictureBox* picture;
    QLineEdit* edit;
};
struct SoundSlot {
    QAbstractButton* play;
    QLineEdit* edit;
};
struct FileSlot {
    QLineEdit* edit;
};
} // namespace bound

using BoundControl =
    std::variant<bound::LineText, bound::PlainText, bound::HtmlText, bound::ComboEntry, bound::ComboItems,
                 bound::ComboIndex, bound::Check, bound::Swatch, bound::MediaName, bound::ListItems,
                 bound::Geometry, bound::ButtonGroup, bound::CommaEdits, bound::GridLine, bound::PictureSlot,
                 bound::SoundSlot, bound::FileSlot>;

// The value a control of one of the plain kinds shows, as the book keeps it (UTF-8): a text, an index, a
// colour, a file reference, the lines of a list, a coordinate.
void show(const bound::LineText& c, const std::string& value);
void show(const bound::PlainText& c, const std::string& value);
void show(const bound::HtmlText& c, const std::string& value);
void show(const bound::ComboEntry& c, const std::string& value);
void show(const bound::ComboIndex& c, const std::string& value);
void show(const bound::Swatch& c, const std::string& value);
void show(const bound::MediaName& c, const std::string& value);
void show(const bound::ListItems& c, const std::string& value);
void show(const bound::Geometry& c, const std::string& value); // a text that is no number moves nothing
std::string shown(const bound::LineText& c);
std::string shown(const bound::PlainText& c);
std::string shown(const bound::HtmlText& c);
std::string shown(const bound::ComboEntry& c);
std::string shown(const bound::ComboIndex& c);
std::string shown(const bound::Swatch& c);
std::string shown(const bound::MediaName& c);
std::string shown(const bound::ListItems& c);
std::string shown(const bound::Geometry& c);
// The controls above: their value is one text.
template <class C>
concept PlainControl = requires(const C& c, const std::string& v) {
    show(c, v);
    { shown(c) } -> std::same_as<std::string>;
};

// Visits with one callable per alternative: std::visit(Overloaded{[](const bound::LineText&) {...}, ...}, c).
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// The widget that stands for a control in the layout: the picture of an image, the play button of a
// sound, the first button of a choice, the edit of a text.
QWidget* widgetOf(const BoundControl& control);
// The name edit of an image, a sound or a file name; nullptr for other controls.
QLineEdit* nameEditOf(const BoundControl& control);

// A row with its controls, found once when the panel or sheet is built.
struct BoundRow {
    const BindingRow* row = nullptr;
    BoundControl control;
    // Whether the last load found the slot empty, and what the control would store right after that
    // load: a store whose control still gives `shown` leaves an empty slot empty, so that looking at a
    // page never fills it. Kept by the load, which takes the rows as const.
    struct Loaded {
        int page = -1;
        bool emptySlot = false;
        std::string shown;
    };
    mutable Loaded loaded;

    QWidget* widget() const { return widgetOf(control); }
};
using BoundRows = std::vector<BoundRow>;

// A binding table that names a control its panel or sheet does not have, or one of the wrong class.
class BindingError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The child `name` of root (root included) of class T, for a panel or sheet resolving its parts once;
// throws BindingError when there is none of that name and class.
template <class T> T* need(const QWidget* root, const QString& name) {
    QWidget* w = root->objectName() == name ? const_cast<QWidget*>(root) : root->findChild<QWidget*>(name);
    if (T* typed = dynamic_cast<T*>(w)) return typed;
    throw BindingError(
        (root->objectName() + QStringLiteral(": %1 control \"%2\"")
                                  .arg(w ? QStringLiteral("wrong class of") : QStringLiteral("no"), name))
            .toStdString());
}
template <class T> T* need(const QWidget* root, const char* name) {
    return need<T>(root, QString::fromLatin1(name));
}

// Finds the controls of every row under root. Image rows without an edit of their own take
// `sharedEdit`. Throws BindingError naming the first control that is missing or of the wrong class.
BoundRows resolveRows(const QWidget* root, const BindingRows& rows, QLineEdit* sharedEdit = nullptr);

// The settings rows: each control shows its field of the book, and is written back into it.
void loadSettingRows(const BoundRows& rows, const Book& book);
void storeSettingRows(const BoundRows& rows, Book& book);

// "a|b|c" split at the bars.
QStringList splitBar(const char* text);

// A decimal integer; false for empty or other text.
bool parseInt(const std::string& text, int& value);

} // namespace tabrix
