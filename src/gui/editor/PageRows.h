#pragma once
// The binding table of a page panel: each row ties one slot of the page (or one of its wide texts) to
// the control that edits it. The panel resolves the rows into their controls once, when it is built
// (resolvePageRows); loading and storing then walk the resolved rows and never look a control up.

#include "editor/Binding.h"

#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

class QLineEdit;

namespace tabrix {

class Book;

// Slot kWideSlot + i of a page row names the page's wide text T i.
inline constexpr int kWideSlot = 100;

enum PageRowOption : uint16_t {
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

// One slot of a page tied to one control (several for Buttons, CommaList, Image and Sound).
//
// Kinds beyond those of the settings bindings:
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
struct PageRow {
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
};
using PageRows = std::vector<PageRow>;

// A grid of one-character cells (the symmetry figure, the formula rows) as a GridRow sees it.
class GridCells {
  public:
    virtual ~GridCells() = default;
    virtual int gridColumns() const = 0;
    virtual QString gridCell(int column, int row) const = 0;
    virtual void setGridCell(int column, int row, const QString& text) = 0;
};

// A row with its controls, found once when the panel is built.
struct BoundRow {
    const PageRow* row = nullptr;
    // The control: the picture of an image, the play button of a sound, the first button of a choice.
    QWidget* control = nullptr;
    // The name edit of an image, a sound or a file name.
    QLineEdit* edit = nullptr;
    // Every button of a choice, every edit of a comma list.
    QList<QWidget*> parts;
    // Whether the last load found the slot empty, and what the control would store right after that
    // load: a store whose control still gives `shown` leaves an empty slot empty, so that looking at a
    // page never fills it. Kept by the load, which takes the rows as const.
    struct Loaded {
        int page = -1;
        bool emptySlot = false;
        std::string shown;
    };
    mutable Loaded loaded;
};
using BoundRows = std::vector<BoundRow>;

// A binding table that names a control the panel does not have, or one of the wrong class.
class PanelError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// "a|b|c" split at the bars.
QStringList splitBar(const char* text);

// Finds the controls of every row under root. Image rows without an edit of their own take
// `sharedEdit`. Throws PanelError naming the first control that is missing or of the wrong class.
BoundRows resolvePageRows(const QWidget* root, const PageRows& rows, QLineEdit* sharedEdit = nullptr);

// Loads the rows into their controls; media rows are shown through `showMedia`. Writes the defaults
// the rows name into the page.
void loadPageRows(const BoundRows& rows, Book& book, int page,
                  const std::function<void(const BoundRow&)>& showMedia);
// Stores the rows' controls into the page; media rows and LoadOnly rows are skipped. A row whose control
// the author left as the load showed it keeps a slot that was read empty.
void storePageRows(const BoundRows& rows, Book& book, int page);
// Empties the controls of the formatted texts once their page is stored and the panel hidden: a
// hidden panel would otherwise keep a long page text laid out, for every type shown once.
void releasePageRows(const BoundRows& rows);

// A decimal integer; false for empty or other text.
bool parseInt(const std::string& text, int& value);

} // namespace tabrix
