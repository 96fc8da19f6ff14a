#pragma once
// A binding table ties named controls of a sheet to the values of a model (the book settings, a page
// record). One generic loader and one generic storer walk the rows; the controls are found by their
// object names, so a panel built by hand and a panel built from the table behave the same.

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace tabrix {

class Book;

enum class BindingKind {
    Text,         // a line edit or a text box: the text as it stands
    Flag,         // a check box or radio button: "1" checked, "0" not
    InvertedFlag, // as Flag with the meaning turned round: "1" unchecked
    Choice,       // a combo box: the index as decimal text
    Colour,       // a colour swatch: six hexadecimal digits RRGGBB
    Media,        // a read-only name edit: shows the file name, keeps the full reference
    List,         // a list box: the items, one a line
    // Kinds of page rows only (PageRow):
    Buttons, // radio buttons or check boxes standing for one value each; the value of the one ticked
    Left,    // the left, top, width or height of a control, as a decimal number
    Top,
    Width,
    Height,
    Wide,     // a text box or an HTML pane showing one of the page's wide texts
    Image,    // a picture with its name edit; written by the media operations, never stored
    Sound,    // a play button with its name edit; as Image
    FileName, // a name edit alone showing the file a slot names; as Image
};

template <class Model> struct Binding {
    const char* control;
    BindingKind kind;
    std::function<std::string(const Model&)> get;
    std::function<void(Model&, const std::string&)> set;
};

// Puts a model value (UTF-8) into a control; a control of a kind it cannot show is left alone.
void setControlValue(QWidget* control, BindingKind kind, const std::string& value);
// Reads a control back as the model keeps it (UTF-8).
std::string controlValue(const QWidget* control, BindingKind kind);

// The control of a row under root, or nullptr when the sheet has none of that name.
QWidget* findControl(const QWidget* root, const char* name);

template <class Model>
void loadBindings(const QWidget* root, const std::vector<Binding<Model>>& rows, const Model& model) {
    for (const auto& row : rows)
        if (QWidget* w = findControl(root, row.control)) setControlValue(w, row.kind, row.get(model));
}

template <class Model>
void storeBindings(const QWidget* root, const std::vector<Binding<Model>>& rows, Model& model) {
    for (const auto& row : rows)
        if (QWidget* w = findControl(root, row.control)) row.set(model, controlValue(w, row.kind));
}

// ---- page rows ----

// Slot kWideSlot + i of a page row names the page's wide text T i.
inline constexpr int kWideSlot = 100;

enum PageRowOption : uint16_t {
    WriteDefault = 1,  // an empty slot receives the default, not only the control
    KeepWhenEmpty = 2, // an empty slot leaves the control as it is
    LoadOnly = 4,      // never stored
    StoreOnly = 8,     // never loaded: the control keeps its state between pages
    Multiline = 16,    // the panel builds a text box, not a line edit
    Html = 32,         // the panel builds an HTML pane
    SameLine = 128,    // the panel puts the control on the line of the row before
    // Buttons: the slot is read as a number; an empty slot or other text selects the default button,
    // a number no button stands for selects none.
    NumberChoice = 256,
};

// One slot of a page tied to one control (several for Buttons, Image and Sound).
struct PageRow {
    int slot;
    // The object name; "a|b|c" for the buttons of a choice, "picture|edit" for an image (no edit: the
    // panel's hidden name edit) and "button|edit" for a sound.
    const char* control;
    BindingKind kind;
    // What an empty slot shows (and, with WriteDefault, receives). Numbers use it for a text that is not
    // a number too. Colours: "@corfondo" and "@cortexto" are the book's colours, "@swatch" the colour the
    // swatch shows now; an empty colour slot always receives its default. Buttons: the value selected
    // when the slot matches no button.
    const char* def = nullptr;
    uint16_t options = 0; // PageRowOption bits
    // Flags: "on|off", the texts stored ticked and unticked (default "1|0", inverted "0|1"); a Flag is
    // ticked when the slot is `on`, an InvertedFlag unless it is `off`. Buttons: the value of each
    // button; "2,6" for a button that several values select, the last of them stored.
    const char* values = nullptr;
    // Buttons: what is stored when none is ticked; nullptr keeps the slot.
    const char* none = nullptr;
    // Interface texts of the built controls' captions, "53" or "105|106|107"; "@key" is the program's own
    // caption of that key, "#1" the number 1 itself, other text stands as written (nullptr: no caption):
    // "Alt" (the alternative text of a picture) and "HTML" are names of the web's own, the same in every
    // interface language.
    const char* caption = nullptr;
};
using PageRows = std::vector<PageRow>;

// "a|b|c" split at the bars.
QStringList splitBar(const char* text);

// Loads the rows into the controls under root; media rows are shown through `showMedia`. Writes the
// defaults the rows name into the page.
void loadPageRows(const QWidget* root, const PageRows& rows, Book& book, int page,
                  const std::function<void(const PageRow&)>& showMedia);
// Stores the rows' controls into the page; media rows and LoadOnly rows are skipped.
void storePageRows(const QWidget* root, const PageRows& rows, Book& book, int page);

// A decimal integer, or nullopt for empty or other text.
bool parseInt(const std::string& text, int& value);

} // namespace tabrix
