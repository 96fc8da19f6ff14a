/*
 * Turns binding rows into typed control pointers and moves single UTF-8 texts between those
 * controls and the book. resolveRows walks a table once, resolveRow chooses the BoundControl
 * alternative from the row's kind (for a text, from the widget's class too), and any missing or
 * mistyped control throws BindingError. The show/shown overloads write and read one text for each
 * plain control. loadSettingRows and storeSettingRows dispatch over the resolved variants, handle
 * flags themselves and reject every other non-plain kind. splitBar and parseInt read the
 * bar-separated names and the decimal numbers the rows carry.
 */
#include "shared/Binding.h"

#include "book/Book.h"
#include "shared/ColorSwatch.h"
#include "shared/HtmlView.h"
#include "shared/MediaNameEdit.h"
#include "shared/PictureBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace tabrix {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& q) {
    return q.toStdString();
}

// Part `index` of the bar-separated control, or an empty string when there are fewer parts:
// "pic|edit" gives "edit" at 1 and "" at 2; a null control gives "" at every index.
QString partOf(const char* control, int index) {
    const QStringList parts = splitBar(control);
    return index < parts.size() ? parts[index] : QString();
}

// The message names the root, the row's control (empty quotes when it is null) and the problem;
// being [[noreturn]] lets callers end on it without a return value.
[[noreturn]] void fail(const QWidget* root, const BindingRow& row, const QString& what) {
    throw BindingError(
        s(QStringLiteral("%1, row \"%2\": %3")
              .arg(root->objectName(), QString::fromLatin1(row.control ? row.control : ""), what)));
}

// The control of a Text or Wide row: a line edit, a text box or an HTML pane; a Text row may also
// name a combo box.
BoundControl textControl(const QWidget* root, const QString& name, const BindingRow& row) {
    // The casts are tried in this order, and a combo box is accepted only for a Text row, so a
    // Wide row naming a combo box falls through to the error.
    QWidget* w = need<QWidget>(root, name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return bound::LineText{e};
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return bound::PlainText{p};
    if (auto* h = qobject_cast<HtmlView*>(w)) return bound::HtmlText{h};
    if (auto* c = qobject_cast<QComboBox*>(w); c && row.kind == BindingKind::Text)
        return bound::ComboEntry{c};
    fail(root, row, QStringLiteral("wrong class of control \"%1\" for a text").arg(name));
}

// One pointer per bar-separated name, in the order written; the first name that is missing or of
// the wrong class throws, and a null `names` yields an empty vector.
template <class T> std::vector<T*> needAll(const QWidget* root, const char* names) {
    std::vector<T*> all;
    for (const QString& name : splitBar(names))
        all.push_back(need<T>(root, name));
    return all;
}

BoundControl resolveRow(const QWidget* root, const BindingRow& row, QLineEdit* sharedEdit) {
    // Only the first part names the main control; Buttons and CommaList take every part, while
    // Image and Sound read the second part as their name edit.
    const QString first = partOf(row.control, 0);
    switch (row.kind) {
    case BindingKind::Text:
    case BindingKind::Wide:
        return textControl(root, first, row);
    case BindingKind::Flag:
    case BindingKind::InvertedFlag:
        return bound::Check{need<QAbstractButton>(root, first)};
    case BindingKind::Choice:
        return bound::ComboIndex{need<QComboBox>(root, first)};
    case BindingKind::ComboText:
        return bound::ComboItems{need<QComboBox>(root, first)};
    case BindingKind::Colour:
        return bound::Swatch{need<ColorSwatch>(root, first)};
    case BindingKind::Media:
        return bound::MediaName{need<MediaNameEdit>(root, first)};
    case BindingKind::List:
        return bound::ListItems{need<QListWidget>(root, first)};
    case BindingKind::Left:
    case BindingKind::Top:
    case BindingKind::Width:
    case BindingKind::Height:
        return bound::Geometry{need<QWidget>(root, first), row.kind};
    case BindingKind::Buttons:
        return bound::ButtonGroup{needAll<QAbstractButton>(root, row.control)};
    case BindingKind::CommaList:
        return bound::CommaEdits{needAll<QLineEdit>(root, row.control)};
    case BindingKind::GridRow: {
        QWidget* w = need<QWidget>(root, first);
        // GridCells is a plain interface, not a QObject, so the widget is found by name first and
        // then cross-cast; both pointers are kept, the widget for layout and the interface for the
        // cells.
        auto* grid = dynamic_cast<GridCells*>(w);
        if (!grid) fail(root, row, QStringLiteral("control \"%1\" is no grid of characters").arg(first));
        return bound::GridLine{w, grid};
    }
    case BindingKind::Image: {
        const QString edit = partOf(row.control, 1);
        // An Image row with no second part falls back to the panel's shared edit; with neither, as
        // for "pic" when `sharedEdit` is null, the row fails.
        QLineEdit* nameEdit = edit.isEmpty() ? sharedEdit : need<QLineEdit>(root, edit);
        if (!nameEdit) fail(root, row, QStringLiteral("a picture without a name edit"));
        return bound::PictureSlot{need<PictureBox>(root, first), nameEdit};
    }
    case BindingKind::Sound:
        return bound::SoundSlot{need<QAbstractButton>(root, first),
                                need<QLineEdit>(root, partOf(row.control, 1))};
    case BindingKind::FileName:
        return bound::FileSlot{need<QLineEdit>(root, first)};
    }
    // Reached only by a kind value that no case above lists.
    fail(root, row, QStringLiteral("a row of no known kind"));
}

} // namespace

BindingRow settingRow(const char* control, BindingKind kind, std::function<std::string(const Book&)> get,
                      std::function<void(Book&, const std::string&)> set) {
    // Slot kNoSlot is what marks this as a settings row for resolveRows and the load and store
    // below; def, options and the other fields stay at their defaults.
    BindingRow row{kNoSlot, control, kind};
    row.get = std::move(get);
    row.set = std::move(set);
    return row;
}

BoundRows resolveRows(const QWidget* root, const BindingRows& rows, QLineEdit* sharedEdit) {
    BoundRows bound;
    // Each BoundRow keeps a pointer into `rows`, so the table must outlive the result and must not
    // be resized while it is in use.
    bound.reserve(rows.size());
    for (const BindingRow& row : rows) {
        try {
            bound.push_back({&row, resolveRow(root, row, sharedEdit)});
        } catch (const BindingError& e) {
            // Names the row as well as the control: a page has many controls of one name pattern.
            if (row.slot == kNoSlot) throw;
            throw BindingError(std::string(e.what()) + " (slot " + std::to_string(row.slot) + ")");
        }
    }
    return bound;
}

void show(const bound::LineText& c, const std::string& value) {
    c.edit->setText(q(value));
}
void show(const bound::PlainText& c, const std::string& value) {
    c.edit->setPlainText(q(value));
}
void show(const bound::HtmlText& c, const std::string& value) {
    c.view->setHtmlSource(q(value));
}
void show(const bound::ComboEntry& c, const std::string& value) {
    c.combo->setCurrentText(q(value));
}
void show(const bound::ComboIndex& c, const std::string& value) {
    bool ok = false;
    const int index = q(value).toInt(&ok);
    // Text that is not a number selects -1, no current item: "2" picks the third item, "x" clears
    // the choice.
    c.combo->setCurrentIndex(ok ? index : -1);
}
void show(const bound::Swatch& c, const std::string& value) {
    c.swatch->setHex(q(value));
}
void show(const bound::MediaName& c, const std::string& value) {
    c.edit->setReference(q(value));
}
void show(const bound::ListItems& c, const std::string& value) {
    c.list->clear();
    // Splitting an empty string would add one empty item, so an empty value leaves the list with
    // no items.
    if (!value.empty()) c.list->addItems(q(value).split(QLatin1Char('\n')));
}
void show(const bound::Geometry& c, const std::string& value) {
    int v = 0;
    // A value parseInt rejects leaves the widget where it is; for a number, moveLeft and moveTop
    // keep the size and setWidth and setHeight keep the corner, so (10,20,100x30) with Left "40"
    // becomes (40,20,100x30).
    if (!parseInt(value, v)) return;
    QRect g = c.widget->geometry();
    if (c.side == BindingKind::Left) g.moveLeft(v);
    if (c.side == BindingKind::Top) g.moveTop(v);
    if (c.side == BindingKind::Width) g.setWidth(v);
    if (c.side == BindingKind::Height) g.setHeight(v);
    c.widget->setGeometry(g);
}

std::string shown(const bound::LineText& c) {
    return s(c.edit->text());
}
std::string shown(const bound::PlainText& c) {
    return s(c.edit->toPlainText());
}
std::string shown(const bound::HtmlText& c) {
    return s(c.view->htmlSource());
}
std::string shown(const bound::ComboEntry& c) {
    return s(c.combo->currentText());
}
std::string shown(const bound::ComboIndex& c) {
    // -1 when nothing is current, which show turns back into no selection.
    return std::to_string(c.combo->currentIndex());
}
std::string shown(const bound::Swatch& c) {
    return s(c.swatch->hex());
}
std::string shown(const bound::MediaName& c) {
    return s(c.edit->reference());
}
std::string shown(const bound::ListItems& c) {
    QStringList items;
    for (int i = 0; i < c.list->count(); ++i)
        items << c.list->item(i)->text();
    // The newline join mirrors the split in show; an empty list gives "".
    return s(items.join(QLatin1Char('\n')));
}
std::string shown(const bound::Geometry& c) {
    switch (c.side) {
    case BindingKind::Left:
        return std::to_string(c.widget->x());
    case BindingKind::Top:
        return std::to_string(c.widget->y());
    case BindingKind::Width:
        return std::to_string(c.widget->width());
    // Height falls to the default; resolveRow sets `side` only from the four geometry kinds.
    default:
        return std::to_string(c.widget->height());
    }
}

QWidget* widgetOf(const BoundControl& control) {
    // One lambda per variant alternative, so adding an alternative without one here fails to
    // compile; groups of buttons or edits stand in the layout through their first member.
    return std::visit(Overloaded{
                          [](const bound::LineText& c) -> QWidget* { return c.edit; },
                          [](const bound::PlainText& c) -> QWidget* { return c.edit; },
                          [](const bound::HtmlText& c) -> QWidget* { return c.view; },
                          [](const bound::ComboEntry& c) -> QWidget* { return c.combo; },
                          [](const bound::ComboItems& c) -> QWidget* { return c.combo; },
                          [](const bound::ComboIndex& c) -> QWidget* { return c.combo; },
                          [](const bound::Check& c) -> QWidget* { return c.button; },
                          [](const bound::Swatch& c) -> QWidget* { return c.swatch; },
                          [](const bound::MediaName& c) -> QWidget* { return c.edit; },
                          [](const bound::ListItems& c) -> QWidget* { return c.list; },
                          [](const bound::Geometry& c) -> QWidget* { return c.widget; },
                          [](const bound::ButtonGroup& c) -> QWidget* { return c.buttons.front(); },
                          [](const bound::CommaEdits& c) -> QWidget* { return c.edits.front(); },
                          [](const bound::GridLine& c) -> QWidget* { return c.widget; },
                          [](const bound::PictureSlot& c) -> QWidget* { return c.picture; },
                          [](const bound::SoundSlot& c) -> QWidget* { return c.play; },
                          [](const bound::FileSlot& c) -> QWidget* { return c.edit; },
                      },
                      control);
}

QLineEdit* nameEditOf(const BoundControl& control) {
    if (const auto* p = std::get_if<bound::PictureSlot>(&control)) return p->edit;
    if (const auto* s = std::get_if<bound::SoundSlot>(&control)) return s->edit;
    if (const auto* f = std::get_if<bound::FileSlot>(&control)) return f->edit;
    return nullptr;
}

void loadSettingRows(const BoundRows& rows, const Book& book) {
    for (const BoundRow& b : rows) {
        const std::string value = b.row->get(book);
        // The exact Check lambda beats the constrained template, which beats the unconstrained
        // fallback, so plain controls get show and every other alternative throws.
        std::visit(Overloaded{
                       [&](const bound::Check& c) {
                           // Only "1" counts as on: a Flag is ticked for "1", an InvertedFlag for
                           // any other text, so InvertedFlag with "0" gives (false == false) and
                           // is ticked.
                           c.button->setChecked((value == "1") == (b.row->kind == BindingKind::Flag));
                       },
                       [&](const PlainControl auto& c) { show(c, value); },
                       [&](const auto&) { throw BindingError("a settings row of a page kind"); },
                   },
                   b.control);
    }
}

void storeSettingRows(const BoundRows& rows, Book& book) {
    for (const BoundRow& b : rows) {
        std::string value = std::visit(
            Overloaded{
                [&](const bound::Check& c) -> std::string {
                    // The inverse of the load: an unticked InvertedFlag stores "1", a ticked one
                    // "0".
                    return c.button->isChecked() == (b.row->kind == BindingKind::Flag) ? "1" : "0";
                },
                [&](const PlainControl auto& c) -> std::string { return shown(c); },
                [&](const auto&) -> std::string { throw BindingError("a settings row of a page kind"); },
            },
            b.control);
        // `set` is called for every row, whether or not the value changed.
        b.row->set(book, value);
    }
}

QStringList splitBar(const char* text) {
    // A null text gives no parts; "a||b" gives three, the middle one empty.
    return text ? QString::fromUtf8(text).split(QLatin1Char('|')) : QStringList();
}

bool parseInt(const std::string& text, int& value) {
    // At most nine characters, sign included, keeps std::stoi inside a 32-bit int, since 999999999
    // is below 2147483647.
    if (text.empty() || text.size() > 9) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    // A lone "-" is rejected here; "+5", " 5" and "1e3" fail the digit test below, while "-12"
    // passes.
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    value = std::stoi(text);
    return true;
}

} // namespace tabrix
