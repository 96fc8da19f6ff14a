#pragma once
// A binding table ties named controls of a sheet to the values of a model (the book settings; the page
// rows of PageRows.h build on the same kinds). One generic loader and one generic storer walk the rows.

#include <QWidget>

#include <functional>
#include <stdexcept>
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
    Wide,      // a text box or an HTML pane showing one of the page's wide texts
    Image,     // a picture with its name edit; written by the media operations, never stored
    Sound,     // a play button with its name edit; as Image
    FileName,  // a name edit alone showing the file a slot names; as Image
    CommaList, // several edits sharing one comma-separated slot
    ComboText, // a combo box's text
    GridRow,   // one row of a grid of characters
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

// A sheet whose binding table names a control it does not have.
class BindingError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// The control `name` of class T under root (root included), for a sheet resolving its parts once;
// throws BindingError when there is none of that name and class.
template <class T> T* need(const QWidget* root, const char* name) {
    T* w = dynamic_cast<T*>(findControl(root, name));
    if (!w)
        throw BindingError("sheet " + root->objectName().toStdString() + ": no control \"" +
                           std::string(name) + "\" of the class it needs");
    return w;
}

// A row of a binding table with its control, found once when the sheet is built.
template <class Model> struct BoundBinding {
    const Binding<Model>* row;
    QWidget* control;
};
template <class Model> using BoundBindings = std::vector<BoundBinding<Model>>;

// Finds the control of every row under root; throws BindingError naming the first one missing, so a
// sheet whose table and controls disagree fails when it is built, not at a later load.
template <class Model>
BoundBindings<Model> resolveBindings(const QWidget* root, const std::vector<Binding<Model>>& rows) {
    BoundBindings<Model> bound;
    bound.reserve(rows.size());
    for (const auto& row : rows) {
        QWidget* w = findControl(root, row.control);
        if (!w)
            throw BindingError("sheet " + root->objectName().toStdString() + ": no control \"" +
                               std::string(row.control) + "\"");
        bound.push_back({&row, w});
    }
    return bound;
}

template <class Model> void loadBindings(const BoundBindings<Model>& rows, const Model& model) {
    for (const auto& b : rows)
        setControlValue(b.control, b.row->kind, b.row->get(model));
}

template <class Model> void storeBindings(const BoundBindings<Model>& rows, Model& model) {
    for (const auto& b : rows)
        b.row->set(model, controlValue(b.control, b.row->kind));
}

} // namespace tabrix
