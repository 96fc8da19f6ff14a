#include "shared/PageBinding.h"

#include "book/Book.h"
#include "shared/ColorSwatch.h"
#include "shared/HtmlView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tabrix {

namespace {

bool isMedia(BindingKind kind) {
    return kind == BindingKind::Image || kind == BindingKind::Sound || kind == BindingKind::FileName;
}

[[noreturn]] void notForPages(const BoundRow& b) {
    throw BindingError(std::string("row \"") + b.row->control + "\": a control no page row loads or stores");
}

std::pair<QString, QString> flagValues(const BindingRow& row) {
    QStringList v = splitBar(row.values);
    if (v.size() == 2) return {v[0], v[1]};
    return row.kind == BindingKind::InvertedFlag ? std::pair{QStringLiteral("0"), QStringLiteral("1")}
                                                 : std::pair{QStringLiteral("1"), QStringLiteral("0")};
}

// The button a stored value ticks: the first whose value list holds it, or -1.
int buttonOf(const QStringList& values, const QString& value) {
    for (int i = 0; i < values.size(); ++i)
        if (values[i].split(QLatin1Char(',')).contains(value)) return i;
    return -1;
}

void selectButton(const std::vector<QAbstractButton*>& buttons, int index) {
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        QAbstractButton* b = buttons[i];
        // Radio buttons refuse to be unticked one by one; a choice may have none ticked.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(i == index);
        b->setAutoExclusive(exclusive);
    }
}

std::string colourDefault(const char* def, const ColorSwatch* swatch, const Book& book) {
    const std::string d = def ? def : "";
    if (d == "@corfondo") return book.settings.corfondo;
    if (d == "@cortexto") return book.settings.cortexto;
    if (d == "@swatch") return swatch->hex().toStdString();
    return d;
}

// The wide texts are UTF-16 in the book: they go to their control without a round trip through UTF-8.
void setWide(const BoundRow& b, const QString& text) {
    std::visit(Overloaded{
                   [&](const bound::LineText& c) { c.edit->setText(text); },
                   [&](const bound::PlainText& c) { c.edit->setPlainText(text); },
                   [&](const bound::HtmlText& c) { c.view->setHtmlSource(text); },
                   [&](const auto&) { notForPages(b); },
               },
               b.control);
}

QString wideText(const BoundRow& b) {
    return std::visit(Overloaded{
                          [](const bound::LineText& c) { return c.edit->text(); },
                          [](const bound::PlainText& c) { return c.edit->toPlainText(); },
                          [](const bound::HtmlText& c) { return c.view->htmlSource(); },
                          [&](const auto&) -> QString { notForPages(b); },
                      },
                      b.control);
}

void loadButtons(const bound::ButtonGroup& c, const BindingRow& row, const std::string& value) {
    const QStringList values = splitBar(row.values);
    int index = -1;
    int number = 0;
    if (row.options & NumberChoice) {
        const bool isNumber = parseInt(value, number);
        index = buttonOf(values, isNumber ? QString::number(number) : QString::fromLatin1(row.def));
    } else {
        index = buttonOf(values, QString::fromStdString(value));
        if (index < 0 && row.def && (value.empty() || !(row.options & EmptyDefault)))
            index = buttonOf(values, QString::fromLatin1(row.def));
    }
    selectButton(c.buttons, index);
}

void loadCommaList(const bound::CommaEdits& c, const std::string& value) {
    QStringList items = value.empty() ? QStringList() : QString::fromStdString(value).split(QLatin1Char(','));
    const int n = static_cast<int>(c.edits.size());
    // Items beyond the edits stay together in the last one, so a store keeps them.
    if (items.size() > n) items = items.mid(0, n - 1) << items.mid(n - 1).join(QLatin1Char(','));
    for (int i = 0; i < n; ++i)
        c.edits[i]->setText(items.value(i));
}

std::string storeCommaList(const bound::CommaEdits& c) {
    QString out = c.edits.front()->text();
    for (size_t i = 1; i < c.edits.size(); ++i) {
        const QString text = c.edits[i]->text();
        if (!text.isEmpty()) out += QLatin1Char(',') + text;
    }
    return out.toStdString();
}

void loadComboText(const bound::ComboItems& c, const BindingRow& row, std::string& value) {
    if (value.empty() && row.def && (row.options & WriteDefault)) value = row.def;
    const QString text = QString::fromStdString(value.empty() && row.def ? std::string(row.def) : value);
    if (c.combo->isEditable())
        c.combo->setEditText(text);
    else
        c.combo->setCurrentIndex(c.combo->findText(text));
}

QString character(char32_t cp) {
    return QString::fromUcs4(&cp, 1);
}

void loadGridRow(const bound::GridLine& c, const BindingRow& row, std::string& value) {
    const int columns = c.grid->gridColumns();
    const QString empty = row.def ? QString::fromUtf8(row.def) : QString();
    QList<uint> chars = QString::fromStdString(value).toUcs4();
    if ((row.options & WriteDefault) && !empty.isEmpty() && chars.size() < columns) {
        while (chars.size() < columns)
            chars << empty.toUcs4().value(0);
        value = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), chars.size())
                    .toStdString();
    }
    for (int col = 0; col < columns; ++col) {
        const QString cell = col < chars.size() ? character(chars[col]) : QString();
        c.grid->setGridCell(col, row.part, cell == empty ? QString() : cell);
    }
}

std::string storeGridRow(const bound::GridLine& c, const BindingRow& row, const std::string& current) {
    const int columns = c.grid->gridColumns();
    const QString empty = row.def ? QString::fromUtf8(row.def) : QString();
    QString out;
    for (int col = 0; col < columns; ++col) {
        // A cell may show a marker before its character; the slot keeps the character.
        const QList<uint> cell = c.grid->gridCell(col, row.part).toUcs4();
        out += cell.isEmpty() ? empty : character(cell.last());
    }
    // Characters beyond the grid's columns are kept as they were.
    const QList<uint> before = QString::fromStdString(current).toUcs4();
    for (int col = columns; col < before.size(); ++col)
        out += character(before[col]);
    return out.toStdString();
}

// Loads one row that is neither a wide text nor a medium; `value` is its slot.
void loadSlot(const BoundRow& b, const Book& book, std::string& value) {
    const BindingRow& row = *b.row;
    std::visit(Overloaded{
                   [&](const bound::ButtonGroup& c) { loadButtons(c, row, value); },
                   [&](const bound::Check& c) {
                       const auto [on, off] = flagValues(row);
                       const QString v = QString::fromStdString(value);
                       c.button->setChecked(row.kind == BindingKind::Flag ? v == on : v != off);
                   },
                   [&](const bound::Swatch& c) {
                       if (value.empty()) value = colourDefault(row.def, c.swatch, book);
                       show(c, value);
                   },
                   [&](const bound::Geometry& c) {
                       int v = 0;
                       if (parseInt(value, v)) {
                           show(c, value);
                       } else if (row.def) {
                           // A text that is no number shows the default too; only an empty slot receives it.
                           if (value.empty() && (row.options & WriteDefault)) value = row.def;
                           show(c, row.def);
                       }
                   },
                   [&](const bound::CommaEdits& c) { loadCommaList(c, value); },
                   [&](const bound::GridLine& c) { loadGridRow(c, row, value); },
                   [&](const bound::ComboItems& c) { loadComboText(c, row, value); },
                   [&](const PlainControl auto& c) {
                       if (value.empty() && (row.options & KeepWhenEmpty)) return;
                       if (value.empty() && row.def) {
                           if (row.options & WriteDefault) value = row.def;
                           show(c, row.def);
                       } else {
                           show(c, value);
                       }
                   },
                   [&](const auto&) { notForPages(b); },
               },
               b.control);
}

// What storing the row's control writes into a slot that holds `current`.
std::string storedValue(const BoundRow& b, const std::string& current) {
    const BindingRow& row = *b.row;
    return std::visit(Overloaded{
                          [&](const bound::ButtonGroup& c) -> std::string {
                              const QStringList values = splitBar(row.values);
                              int index = -1;
                              for (int i = 0; i < static_cast<int>(c.buttons.size()) && index < 0; ++i)
                                  if (c.buttons[i]->isChecked()) index = i;
                              if (index >= 0 && index < values.size())
                                  return values[index].section(QLatin1Char(','), 0, 0).toStdString();
                              return row.none ? std::string(row.none) : current;
                          },
                          [&](const bound::Check& c) -> std::string {
                              const auto [on, off] = flagValues(row);
                              return (c.button->isChecked() ? on : off).toStdString();
                          },
                          [&](const bound::CommaEdits& c) { return storeCommaList(c); },
                          [&](const bound::GridLine& c) { return storeGridRow(c, row, current); },
                          [&](const bound::ComboItems& c) -> std::string {
                              // A fixed list showing no item keeps what the slot held.
                              if (c.combo->isEditable() || c.combo->currentIndex() >= 0)
                                  return c.combo->currentText().toStdString();
                              return current;
                          },
                          [&](const PlainControl auto& c) { return shown(c); },
                          [&](const auto&) -> std::string { notForPages(b); },
                      },
                      b.control);
}

// Rows whose empty slot a store leaves empty when the control shows what the load set: every row the
// load reads and the store writes, but for a choice whose empty slot takes a default button (a number
// choice, or a default named for the empty slot), which is stored as the button shows it.
bool remembered(const BindingRow& row) {
    if (row.kind == BindingKind::Buttons && (row.def || (row.options & NumberChoice))) return false;
    return !isMedia(row.kind) && row.kind != BindingKind::Wide && !(row.options & (LoadOnly | StoreOnly));
}

// Notes what every row's control would store now as what the load showed.
void rememberShown(const BoundRows& rows, const Book& book, int page) {
    for (const BoundRow& b : rows)
        if (remembered(*b.row) && b.loaded.page == page)
            b.loaded.shown = storedValue(b, book.at(page, b.row->slot));
}

} // namespace

void loadPageRows(const BoundRows& rows, Book& book, int page,
                  const std::function<void(const BoundRow&)>& showMedia) {
    for (const BoundRow& b : rows) {
        const BindingRow& row = *b.row;
        if (row.options & StoreOnly) continue;
        if (isMedia(row.kind)) {
            if (showMedia) showMedia(b);
            continue;
        }
        if (row.kind == BindingKind::Wide) {
            setWide(b, QString::fromStdU16String(book.text(page, row.slot - kWideSlot)));
            continue;
        }
        std::string& value = book.at(page, row.slot);
        const bool emptySlot = value.empty();
        loadSlot(b, book, value);
        b.loaded.page = page;
        b.loaded.emptySlot = emptySlot;
    }
    // Noted once every row is loaded: a row may move a control another row measures.
    rememberShown(rows, book, page);
}

void releasePageRows(const BoundRows& rows) {
    for (const BoundRow& b : rows)
        if (b.row->kind == BindingKind::Wide) setWide(b, QString());
}

void storePageRows(const BoundRows& rows, Book& book, int page) {
    for (const BoundRow& b : rows) {
        const BindingRow& row = *b.row;
        if (row.options & LoadOnly) continue;
        if (row.kind == BindingKind::Wide) {
            book.text(page, row.slot - kWideSlot) = wideText(b).toStdU16String();
            continue;
        }
        if (isMedia(row.kind)) continue;
        std::string& value = book.at(page, row.slot);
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
