#include "editor/Binding.h"

#include "book/Book.h"
#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/MediaNameEdit.h"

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

} // namespace

QWidget* findControl(const QWidget* root, const char* name) {
    const QString n = QString::fromLatin1(name);
    if (root->objectName() == n) return const_cast<QWidget*>(root);
    return root->findChild<QWidget*>(n);
}

void setControlValue(QWidget* control, BindingKind kind, const std::string& value) {
    switch (kind) {
    case BindingKind::Media:
        if (auto* m = qobject_cast<MediaNameEdit*>(control)) m->setReference(q(value));
        return;
    case BindingKind::Colour:
        if (auto* c = qobject_cast<ColorSwatch*>(control)) c->setHex(q(value));
        return;
    case BindingKind::Flag:
    case BindingKind::InvertedFlag:
        if (auto* b = qobject_cast<QAbstractButton*>(control))
            b->setChecked((value == "1") == (kind == BindingKind::Flag));
        return;
    case BindingKind::Choice:
        if (auto* c = qobject_cast<QComboBox*>(control)) {
            bool ok = false;
            const int index = q(value).toInt(&ok);
            c->setCurrentIndex(ok ? index : -1);
        }
        return;
    case BindingKind::List:
        if (auto* l = qobject_cast<QListWidget*>(control)) {
            l->clear();
            if (!value.empty()) l->addItems(q(value).split(QLatin1Char('\n')));
        }
        return;
    case BindingKind::Text:
    case BindingKind::Wide:
        if (auto* h = qobject_cast<HtmlView*>(control))
            h->setHtmlSource(q(value));
        else if (auto* e = qobject_cast<QLineEdit*>(control))
            e->setText(q(value));
        else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
            p->setPlainText(q(value));
        else if (auto* c = qobject_cast<QComboBox*>(control))
            // A list of fixed items selects the one of that text, or none.
            c->isEditable() ? c->setCurrentText(q(value))
                            : c->setCurrentIndex(c->findText(q(value), Qt::MatchExactly));
        return;
    case BindingKind::Left:
    case BindingKind::Top:
    case BindingKind::Width:
    case BindingKind::Height: {
        int v = 0;
        if (!parseInt(value, v)) return;
        QRect g = control->geometry();
        if (kind == BindingKind::Left) g.moveLeft(v);
        if (kind == BindingKind::Top) g.moveTop(v);
        if (kind == BindingKind::Width) g.setWidth(v);
        if (kind == BindingKind::Height) g.setHeight(v);
        control->setGeometry(g);
        return;
    }
    case BindingKind::Buttons:
    case BindingKind::Image:
    case BindingKind::Sound:
    case BindingKind::FileName:
        return;
    }
}

std::string controlValue(const QWidget* control, BindingKind kind) {
    switch (kind) {
    case BindingKind::Media:
        if (auto* m = qobject_cast<const MediaNameEdit*>(control)) return s(m->reference());
        return {};
    case BindingKind::Colour:
        if (auto* c = qobject_cast<const ColorSwatch*>(control)) return s(c->hex());
        return {};
    case BindingKind::Flag:
    case BindingKind::InvertedFlag:
        if (auto* b = qobject_cast<const QAbstractButton*>(control))
            return (b->isChecked() == (kind == BindingKind::Flag)) ? "1" : "0";
        return "0";
    case BindingKind::Choice:
        if (auto* c = qobject_cast<const QComboBox*>(control)) return std::to_string(c->currentIndex());
        return {};
    case BindingKind::List:
        if (auto* l = qobject_cast<const QListWidget*>(control)) {
            QStringList items;
            for (int i = 0; i < l->count(); ++i)
                items << l->item(i)->text();
            return s(items.join(QLatin1Char('\n')));
        }
        return {};
    case BindingKind::Text:
    case BindingKind::Wide:
        if (auto* h = qobject_cast<const HtmlView*>(control)) return s(h->htmlSource());
        if (auto* e = qobject_cast<const QLineEdit*>(control)) return s(e->text());
        if (auto* p = qobject_cast<const QPlainTextEdit*>(control)) return s(p->toPlainText());
        if (auto* c = qobject_cast<const QComboBox*>(control)) return s(c->currentText());
        return {};
    case BindingKind::Left:
        return std::to_string(control->x());
    case BindingKind::Top:
        return std::to_string(control->y());
    case BindingKind::Width:
        return std::to_string(control->width());
    case BindingKind::Height:
        return std::to_string(control->height());
    case BindingKind::Buttons:
    case BindingKind::Image:
    case BindingKind::Sound:
    case BindingKind::FileName:
        return {};
    }
    return {};
}

// ---- page rows ----

QStringList splitBar(const char* text) {
    return text ? QString::fromLatin1(text).split(QLatin1Char('|')) : QStringList();
}

bool parseInt(const std::string& text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    value = std::stoi(text);
    return true;
}

namespace {

std::pair<QString, QString> flagValues(const PageRow& row) {
    QStringList v = splitBar(row.values);
    if (v.size() == 2) return {v[0], v[1]};
    return row.kind == BindingKind::InvertedFlag ? std::pair{QStringLiteral("0"), QStringLiteral("1")}
                                                 : std::pair{QStringLiteral("1"), QStringLiteral("0")};
}

QList<QAbstractButton*> rowButtons(const QWidget* root, const PageRow& row) {
    QList<QAbstractButton*> buttons;
    for (const QString& name : splitBar(row.control))
        buttons << qobject_cast<QAbstractButton*>(findControl(root, name.toLatin1().constData()));
    return buttons;
}

// The button a value selects: its own value, or one of its values "a,b".
int buttonOf(const QStringList& values, const QString& value) {
    for (int i = 0; i < values.size(); ++i)
        if (values[i] == value || values[i].split(QLatin1Char(',')).contains(value)) return i;
    return -1;
}

void selectButton(const QList<QAbstractButton*>& buttons, int index) {
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton* b = buttons[i];
        if (!b) continue;
        // Radio buttons refuse to be unticked one by one; a choice may have none ticked.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(i == index);
        b->setAutoExclusive(exclusive);
    }
}

std::string colourDefault(const char* def, const QWidget* control, const Book& book) {
    const std::string d = def ? def : "";
    if (d == "@corfondo") return book.settings.corfondo;
    if (d == "@cortexto") return book.settings.cortexto;
    if (d == "@swatch") {
        if (auto* c = qobject_cast<const ColorSwatch*>(control)) return s(c->hex());
        return {};
    }
    return d;
}

} // namespace

void loadPageRows(const QWidget* root, const PageRows& rows, Book& book, int page,
                  const std::function<void(const PageRow&)>& showMedia) {
    for (const PageRow& row : rows) {
        if (row.options & StoreOnly) continue;
        if (row.kind == BindingKind::Image || row.kind == BindingKind::Sound ||
            row.kind == BindingKind::FileName) {
            if (showMedia) showMedia(row);
            continue;
        }
        if (row.kind == BindingKind::Buttons) {
            const auto buttons = rowButtons(root, row);
            const QStringList values = splitBar(row.values);
            const std::string& value = book.at(page, row.slot);
            const QString def = row.def ? QString::fromLatin1(row.def) : QString();
            int index = -1;
            if (row.options & NumberChoice) {
                int number = 0;
                if (parseInt(value, number))
                    index = buttonOf(values, QString::number(number));
                else if (row.def)
                    index = buttonOf(values, def);
            } else {
                index = buttonOf(values, q(value));
                if (index < 0 && row.def) index = buttonOf(values, def);
            }
            selectButton(buttons, index);
            continue;
        }
        if (row.kind == BindingKind::Wide) {
            QWidget* w = findControl(root, row.control);
            if (!w) continue;
            const QString text = QString::fromStdU16String(book.text(page, row.slot - kWideSlot));
            if (auto* h = qobject_cast<HtmlView*>(w))
                h->setHtmlSource(text);
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                p->setPlainText(text);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setText(text);
            continue;
        }
        QWidget* w = findControl(root, row.control);
        if (!w) continue;
        std::string& value = book.at(page, row.slot);
        switch (row.kind) {
        case BindingKind::Flag:
        case BindingKind::InvertedFlag: {
            const auto [on, off] = flagValues(row);
            const QString v = q(value);
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                b->setChecked(row.kind == BindingKind::Flag ? v == on : v != off);
            break;
        }
        case BindingKind::Colour:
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
        default:
            if (value.empty() && (row.options & KeepWhenEmpty)) break;
            if (value.empty() && row.def) {
                if (row.options & WriteDefault) value = row.def;
                setControlValue(w, row.kind, row.def);
            } else {
                setControlValue(w, row.kind, value);
            }
            break;
        }
    }
}

void storePageRows(const QWidget* root, const PageRows& rows, Book& book, int page) {
    for (const PageRow& row : rows) {
        if (row.options & LoadOnly) continue;
        switch (row.kind) {
        case BindingKind::Image:
        case BindingKind::Sound:
        case BindingKind::FileName:
            continue;
        case BindingKind::Buttons: {
            const auto buttons = rowButtons(root, row);
            const QStringList values = splitBar(row.values);
            int index = -1;
            for (int i = 0; i < buttons.size(); ++i)
                if (buttons[i] && buttons[i]->isChecked() && index < 0) index = i;
            if (index >= 0 && index < values.size())
                book.at(page, row.slot) = s(values[index].section(QLatin1Char(','), -1));
            else if (row.none)
                book.at(page, row.slot) = row.none;
            continue;
        }
        case BindingKind::Wide: {
            QWidget* w = findControl(root, row.control);
            if (!w) continue;
            QString text;
            if (auto* h = qobject_cast<HtmlView*>(w))
                text = h->htmlSource();
            else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
                text = p->toPlainText();
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                text = e->text();
            book.text(page, row.slot - kWideSlot) = text.toStdU16String();
            continue;
        }
        case BindingKind::Flag:
        case BindingKind::InvertedFlag: {
            QWidget* w = findControl(root, row.control);
            auto* b = qobject_cast<QAbstractButton*>(w);
            if (!b) continue;
            const auto [on, off] = flagValues(row);
            book.at(page, row.slot) = s(b->isChecked() ? on : off);
            continue;
        }
        default:
            if (QWidget* w = findControl(root, row.control)) {
                // Nothing selected in a list of fixed items leaves the slot as it is.
                if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable() && c->currentIndex() < 0)
                    continue;
                book.at(page, row.slot) = controlValue(w, row.kind);
            }
            continue;
        }
    }
}

} // namespace tabrix
