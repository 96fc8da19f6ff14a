/*
 * Ties a panel's page rows to its widgets, moves slot values into the widgets and writes them
 * back. Each row names a slot, a binding kind and one or more control names separated by bars.
 * resolvePageRows finds and type-checks the controls once, throwing PanelError on a missing or
 * mismatched control. loadPageRows then fills the controls for a page, may write defaults into
 * empty slots, and notes per row which page it showed and what the control would store at that
 * moment. storePageRows writes the controls back, but leaves an empty slot empty while its control
 * still shows what the load put there. Media rows are handed to a callback on load and skipped on
 * store; wide rows use the book's text store.
 */
#include "editor/PageRows.h"

#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/PictureBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tabrix {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QString& q) {
    return q.toStdString();
}

// Returns the index-th name of a bar-separated control list, or "" when there are fewer names:
// with "pic|edit", index 1 gives "edit" and index 2 gives "".
QString partOf(const char* control, int index) {
    const QStringList parts = splitBar(control);
    return index < parts.size() ? parts[index] : QString();
}

// The root itself matches when it carries the name; otherwise its children are searched. The error
// names the panel, the slot, whether the control is absent or of another class, and the name
// looked for.
template <class T> T* need(const QWidget* root, const QString& name, const PageRow& row) {
    QWidget* w = root->objectName() == name ? const_cast<QWidget*>(root) : root->findChild<QWidget*>(name);
    T* typed = dynamic_cast<T*>(w);
    if (!typed)
        throw PanelError(s(QStringLiteral("panel %1, slot %2: %3 control \"%4\"")
                               .arg(root->objectName())
                               .arg(row.slot)
                               .arg(w ? QStringLiteral("wrong class of") : QStringLiteral("no"))
                               .arg(name)));
    return typed;
}

// A control that shows a text: what Text and Wide rows may name.
QWidget* textControl(const QWidget* root, const QString& name, const PageRow& row) {
    QWidget* w = need<QWidget>(root, name, row);
    // A combo box counts as a text control only for Text rows, never for Wide rows.
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<HtmlView*>(w) ||
        (row.kind == BindingKind::Text && qobject_cast<QComboBox*>(w)))
        return w;
    return need<HtmlView>(root, QString(), row); // reports the name as missing; never returns
}

} // namespace

// Each bound row points into rows, so rows must outlive the result.
BoundRows resolvePageRows(const QWidget* root, const PageRows& rows, QLineEdit* sharedEdit) {
    BoundRows bound;
    bound.reserve(rows.size());
    for (const PageRow& row : rows) {
        BoundRow b;
        b.row = &row;
        const QString first = partOf(row.control, 0);
        switch (row.kind) {
        case BindingKind::Text:
        case BindingKind::Wide:
            b.control = textControl(root, first, row);
            break;
        case BindingKind::Flag:
        case BindingKind::InvertedFlag:
            b.control = need<QAbstractButton>(root, first, row);
            break;
        case BindingKind::Choice:
        case BindingKind::ComboText:
            b.control = need<QComboBox>(root, first, row);
            break;
        case BindingKind::Colour:
            b.control = need<ColorSwatch>(root, first, row);
            break;
        case BindingKind::Buttons:
            // Every bar-separated name is a button of the choice; the first one doubles as the
            // row's control.
            for (const QString& name : splitBar(row.control))
                b.parts << need<QAbstractButton>(root, name, row);
            b.control = b.parts.value(0);
            break;
        case BindingKind::CommaList:
            for (const QString& name : splitBar(row.control))
                b.parts << need<QLineEdit>(root, name, row);
            b.control = b.parts.value(0);
            break;
        case BindingKind::Image: {
            b.control = need<PictureBox>(root, first, row);
            const QString edit = partOf(row.control, 1);
            // A picture without a second name uses sharedEdit; without a shared edit either, the
            // panel is rejected.
            b.edit = edit.isEmpty() ? sharedEdit : need<QLineEdit>(root, edit, row);
            if (!b.edit)
                throw PanelError("slot " + std::to_string(row.slot) + ": a picture without a name edit");
            break;
        }
        case BindingKind::Sound:
            b.control = need<QAbstractButton>(root, first, row);
            b.edit = need<QLineEdit>(root, partOf(row.control, 1), row);
            break;
        case BindingKind::FileName:
            b.edit = need<QLineEdit>(root, first, row);
            b.control = b.edit;
            break;
        case BindingKind::GridRow:
            b.control = need<QWidget>(root, first, row);
            // The second need is reached only when the widget is no GridCells, and it serves to
            // throw.
            if (!dynamic_cast<GridCells*>(b.control)) need<GridCells>(root, QString(), row);
            break;
        case BindingKind::Media:
        case BindingKind::List:
        case BindingKind::Left:
        case BindingKind::Top:
        case BindingKind::Width:
        case BindingKind::Height:
            // Any widget is accepted for these kinds; setControlValue and controlValue handle them
            // by kind.
            b.control = need<QWidget>(root, first, row);
            break;
        }
        bound.push_back(b);
    }
    return bound;
}

namespace {

// "yes|no" gives "yes" for ticked and "no" for unticked. Without two values, Flag uses "1"/"0" and
// InvertedFlag uses "0"/"1".
std::pair<QString, QString> flagValues(const PageRow& row) {
    QStringList v = splitBar(row.values);
    if (v.size() == 2) return {v[0], v[1]};
    return row.kind == BindingKind::InvertedFlag ? std::pair{QStringLiteral("0"), QStringLiteral("1")}
                                                 : std::pair{QStringLiteral("1"), QStringLiteral("0")};
}

// The button a stored value ticks: the first whose value list holds it, or -1.
int buttonOf(const QStringList& values, const QString& value) {
    // Each button's entry is a comma list: with values "a,b|c", a stored "b" ticks button 0.
    for (int i = 0; i < values.size(); ++i)
        if (values[i].split(QLatin1Char(',')).contains(value)) return i;
    return -1;
}

// Index -1 unticks every button, which leaves a choice with none ticked.
void selectButton(const QList<QWidget*>& buttons, int index) {
    for (int i = 0; i < buttons.size(); ++i) {
        auto* b = static_cast<QAbstractButton*>(buttons[i]);
        // Radio buttons refuse to be unticked one by one; a choice may have none ticked.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(i == index);
        b->setAutoExclusive(exclusive);
    }
}

// "@corfondo" and "@cortexto" take the book's settings, "@swatch" keeps the colour the swatch
// shows now, any other default is used literally, and a null default gives "".
std::string colourDefault(const char* def, const QWidget* control, const Book& book) {
    const std::string d = def ? def : "";
    if (d == "@corfondo") return book.settings.corfondo;
    if (d == "@cortexto") return book.settings.cortexto;
    if (d == "@swatch") return s(static_cast<const ColorSwatch*>(control)->hex());
    return d;
}

void setWide(QWidget* w, const QString& text) {
    if (auto* h = qobject_cast<HtmlView*>(w))
        h->setHtmlSource(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
}

QString wideText(const QWidget* w) {
    if (auto* h = qobject_cast<const HtmlView*>(w)) return h->htmlSource();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return {};
}

void loadCommaList(const BoundRow& b, const std::string& value) {
    // An empty value empties every edit. With three edits, "a,b,c,d" shows "a", "b" and "c,d".
    QStringList items = value.empty() ? QStringList() : q(value).split(QLatin1Char(','));
    const int n = static_cast<int>(b.parts.size());
    // Items beyond the edits stay together in the last one, so a store keeps them.
    if (items.size() > n) items = items.mid(0, n - 1) << items.mid(n - 1).join(QLatin1Char(','));
    for (int i = 0; i < n; ++i)
        static_cast<QLineEdit*>(b.parts[i])->setText(items.value(i));
}

// Edits after the first are written only when they hold text, so "a", "" and "c" store "a,c"; the
// first edit is written even when empty.
std::string storeCommaList(const BoundRow& b) {
    QString out = static_cast<QLineEdit*>(b.parts[0])->text();
    for (int i = 1; i < b.parts.size(); ++i) {
        const QString text = static_cast<QLineEdit*>(b.parts[i])->text();
        if (!text.isEmpty()) out += QLatin1Char(',') + text;
    }
    return s(out);
}

// A fixed list selects the item with that exact text, or none when no item has it.
void loadComboText(const BoundRow& b, const std::string& value) {
    auto* c = static_cast<QComboBox*>(b.control);
    if (c->isEditable()) {
        c->setEditText(q(value));
        return;
    }
    c->setCurrentIndex(c->findText(q(value)));
}

// value is the slot itself. With WriteDefault and a default, a short slot is padded with the
// default's first character and written back. Cells equal to the default show empty: 5 columns,
// default "." and slot "ab" give slot "ab...", cells a, b and three empty ones.
void loadGridRow(const BoundRow& b, std::string& value) {
    auto* grid = dynamic_cast<GridCells*>(b.control);
    const int columns = grid->gridColumns();
    const QString empty = b.row->def ? QString::fromUtf8(b.row->def) : QString();
    QList<uint> chars = q(value).toUcs4();
    if ((b.row->options & WriteDefault) && !empty.isEmpty() && chars.size() < columns) {
        while (chars.size() < columns)
            chars << empty.toUcs4().value(0);
        value = s(QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size()));
    }
    for (int c = 0; c < columns; ++c) {
        QString cell;
        if (c < chars.size()) {
            const char32_t cp = chars[c];
            cell = QString::fromUcs4(&cp, 1);
        }
        grid->setGridCell(c, b.row->part, cell == empty ? QString() : cell);
    }
}

// An empty cell writes the default, or nothing when there is none; a filled cell writes its last
// character.
std::string storeGridRow(const BoundRow& b, const std::string& current) {
    auto* grid = dynamic_cast<GridCells*>(b.control);
    const int columns = grid->gridColumns();
    const QString empty = b.row->def ? QString::fromUtf8(b.row->def) : QString();
    QString out;
    for (int c = 0; c < columns; ++c) {
        // A cell may show a marker before its character; the slot keeps the character.
        const QList<uint> cell = grid->gridCell(c, b.row->part).toUcs4();
        if (cell.isEmpty()) {
            out += empty;
        } else {
            const char32_t cp = cell.last();
            out += QString::fromUcs4(&cp, 1);
        }
    }
    // Characters beyond the grid's columns are kept as they were.
    const QList<uint> before = q(current).toUcs4();
    for (int c = columns; c < before.size(); ++c) {
        const char32_t cp = before[c];
        out += QString::fromUcs4(&cp, 1);
    }
    return s(out);
}

void rememberShown(const BoundRows& rows, const Book& book, int page);

} // namespace

// value is a reference into the book, so the defaults written below change the page while it is
// shown, and not only when it is stored.
void loadPageRows(const BoundRows& rows, Book& book, int page,
                  const std::function<void(const BoundRow&)>& showMedia) {
    for (const BoundRow& b : rows) {
        const PageRow& row = *b.row;
        if (row.options & StoreOnly) continue;
        if (row.kind == BindingKind::Image || row.kind == BindingKind::Sound ||
            row.kind == BindingKind::FileName) {
            if (showMedia) showMedia(b);
            continue;
        }
        if (row.kind == BindingKind::Wide) {
            setWide(b.control, QString::fromStdU16String(book.text(page, row.slot - kWideSlot)));
            continue;
        }
        std::string& value = book.at(page, row.slot);
        // Taken before any default is written, so a slot that gets a default during the load still
        // counts as empty when storing.
        const bool emptySlot = value.empty();
        QWidget* w = b.control;
        switch (row.kind) {
        case BindingKind::Buttons: {
            const QStringList values = splitBar(row.values);
            int index = -1;
            int number = 0;
            // A number choice matches the stored number as a number, so "07" ticks the "7" button.
            // A text that is no number uses the default. Otherwise the default applies only when
            // no button matches, and with EmptyDefault only when the slot is empty.
            if (row.options & NumberChoice) {
                const bool isNumber = parseInt(value, number);
                index = buttonOf(values, isNumber ? QString::number(number) : QString::fromLatin1(row.def));
            } else {
                index = buttonOf(values, q(value));
                if (index < 0 && row.def && (value.empty() || !(row.options & EmptyDefault)))
                    index = buttonOf(values, QString::fromLatin1(row.def));
            }
            selectButton(b.parts, index);
            break;
        }
        case BindingKind::Flag:
        case BindingKind::InvertedFlag: {
            const auto [on, off] = flagValues(row);
            const QString v = q(value);
            // Flag ticks only on the exact "on" value. InvertedFlag ticks on anything but the
            // "off" value, including an empty slot.
            static_cast<QAbstractButton*>(w)->setChecked(row.kind == BindingKind::Flag ? v == on : v != off);
            break;
        }
        case BindingKind::Colour:
            // An empty colour slot receives its default in the book as well as in the swatch.
            if (value.empty()) value = colourDefault(row.def, w, book);
            setControlValue(w, row.kind, value);
            break;
        case BindingKind::Left:
        case BindingKind::Top:
        case BindingKind::Width:
        case BindingKind::Height: {
            int v = 0;
            if (parseInt(value, v)) {
                setControlValue(w, row.kind, value);
            } else if (row.def) {
                // A text that is no number shows the default too; only an empty slot receives it.
                if (value.empty() && (row.options & WriteDefault)) value = row.def;
                setControlValue(w, row.kind, row.def);
            }
            break;
        }
        case BindingKind::CommaList:
            loadCommaList(b, value);
            break;
        case BindingKind::GridRow:
            loadGridRow(b, value);
            break;
        case BindingKind::ComboText:
            // An empty slot shows the default; it is written into the slot only with WriteDefault.
            if (value.empty() && row.def && (row.options & WriteDefault)) value = row.def;
            loadComboText(b, value.empty() && row.def ? std::string(row.def) : value);
            break;
        default:
            // With KeepWhenEmpty, an empty slot leaves the control showing whatever it showed
            // before.
            if (value.empty() && (row.options & KeepWhenEmpty)) break;
            if (value.empty() && row.def) {
                if (row.options & WriteDefault) value = row.def;
                setControlValue(w, row.kind, row.def);
            } else {
                setControlValue(w, row.kind, value);
            }
            break;
        }
        // Only rows that reach this point note the page. Skipped rows keep the page they noted
        // earlier, so rememberShown and storePageRows can tell them apart.
        b.loaded.page = page;
        b.loaded.emptySlot = emptySlot;
    }
    // Noted once every row is loaded: a row may move a control another row measures.
    rememberShown(rows, book, page);
}

namespace {

// What storing the row's control writes into a slot that holds `current`.
std::string storedValue(const BoundRow& b, const std::string& current) {
    // For a choice, the first ticked button stores the first value of its comma list, so "a,b|c"
    // stores "a" for button 0. With none ticked, row.none is stored, or the slot keeps what it
    // held.
    const PageRow& row = *b.row;
    switch (row.kind) {
    case BindingKind::Buttons: {
        const QStringList values = splitBar(row.values);
        int index = -1;
        for (int i = 0; i < b.parts.size() && index < 0; ++i)
            if (static_cast<QAbstractButton*>(b.parts[i])->isChecked()) index = i;
        if (index >= 0 && index < values.size()) return s(values[index].section(QLatin1Char(','), 0, 0));
        return row.none ? std::string(row.none) : current;
    }
    case BindingKind::Flag:
    case BindingKind::InvertedFlag: {
        const auto [on, off] = flagValues(row);
        return s(static_cast<QAbstractButton*>(b.control)->isChecked() ? on : off);
    }
    case BindingKind::CommaList:
        return storeCommaList(b);
    case BindingKind::GridRow:
        return storeGridRow(b, current);
    case BindingKind::ComboText: {
        auto* c = static_cast<QComboBox*>(b.control);
        // A fixed list showing no item keeps what the slot held.
        if (c->isEditable() || c->currentIndex() >= 0) return s(c->currentText());
        return current;
    }
    default:
        return controlValue(b.control, row.kind);
    }
}

// Rows whose empty slot a store leaves empty when the control shows what the load set: every row the
// load reads and the store writes, but for a choice whose empty slot takes a default button (a number
// choice, or a default named for the empty slot), which is stored as the button shows it.
bool remembered(const PageRow& row) {
    if (row.kind == BindingKind::Buttons && (row.def || (row.options & NumberChoice))) return false;
    return row.kind != BindingKind::Image && row.kind != BindingKind::Sound &&
           row.kind != BindingKind::FileName && row.kind != BindingKind::Wide &&
           !(row.options & (LoadOnly | StoreOnly));
}

// Notes what every row's control would store now as what the load showed.
void rememberShown(const BoundRows& rows, const Book& book, int page) {
    // Only rows loaded for this page are noted, and each one against the slot as the load left it.
    for (const BoundRow& b : rows)
        if (remembered(*b.row) && b.loaded.page == page)
            b.loaded.shown = storedValue(b, book.at(page, b.row->slot));
}

} // namespace

// Empties the wide controls without touching the book, so a store made afterwards would write
// empty texts.
void releasePageRows(const BoundRows& rows) {
    for (const BoundRow& b : rows)
        if (b.row->kind == BindingKind::Wide) setWide(b.control, QString());
}

void storePageRows(const BoundRows& rows, Book& book, int page) {
    for (const BoundRow& b : rows) {
        const PageRow& row = *b.row;
        if (row.options & LoadOnly) continue;
        if (row.kind == BindingKind::Wide) {
            book.text(page, row.slot - kWideSlot) = wideText(b.control).toStdU16String();
            continue;
        }
        if (row.kind == BindingKind::Image || row.kind == BindingKind::Sound ||
            row.kind == BindingKind::FileName)
            continue;
        std::string& value = book.at(page, row.slot);
        // An empty flag slot, for example, loads unticked with "0" noted as shown. Ticking and
        // then unticking still stores "0", which matches, so the slot stays "".
        const std::string now = storedValue(b, value);
        // An empty slot whose control the author left as the load set it stays empty: looking at a page
        // neither writes "0" for an unticked box nor the default a field shows. Other values are
        // stored as the control reads them, which keeps the normalisations of odd values.
        if (b.loaded.page == page && b.loaded.emptySlot && now == b.loaded.shown)
            value.clear();
        else
            value = now;
    }
}

} // namespace tabrix
