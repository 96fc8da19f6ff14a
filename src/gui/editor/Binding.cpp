/*
 * Moves values between page data, held as strings, and the controls that edit them. findControl
 * finds a control by object name. setControlValue writes a string into it and controlValue reads
 * one back, both choosing by BindingKind and by the control's real class. When the class doesn't
 * fit, the write does nothing and the read gives an empty string, or "0" for flags. Geometry kinds
 * read and write the control's position and size, and parseInt guards what is written there.
 */
#include "editor/Binding.h"

#include "editor/ColorSwatch.h"
#include "editor/HtmlView.h"
#include "editor/MediaNameEdit.h"
#include "editor/PageRows.h"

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
    // The root itself counts, so asking a panel for its own name returns the panel; otherwise
    // findChild searches every descendant and returns the first match or null.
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
            // A value that is not a number clears the selection with index -1, which controlValue
            // then reads back as "-1".
            c->setCurrentIndex(ok ? index : -1);
        }
        return;
    case BindingKind::List:
        if (auto* l = qobject_cast<QListWidget*>(control)) {
            l->clear();
            // The empty check keeps an empty value from becoming one blank item, which splitting
            // "" would give.
            if (!value.empty()) l->addItems(q(value).split(QLatin1Char('\n')));
        }
        return;
    case BindingKind::Text:
    case BindingKind::Wide:
        // The classes are tried in this order, and the first that matches takes the value.
        if (auto* h = qobject_cast<HtmlView*>(control))
            h->setHtmlSource(q(value));
        else if (auto* e = qobject_cast<QLineEdit*>(control))
            e->setText(q(value));
        else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
            p->setPlainText(q(value));
        else if (auto* c = qobject_cast<QComboBox*>(control))
            c->setCurrentText(q(value));
        return;
    case BindingKind::Left:
    case BindingKind::Top:
    case BindingKind::Width:
    case BindingKind::Height: {
        int v = 0;
        // A value that is not a plain integer leaves the geometry as it was. moveLeft and moveTop
        // keep the size; setWidth and setHeight keep the top-left corner.
        if (!parseInt(value, v)) return;
        QRect g = control->geometry();
        if (kind == BindingKind::Left) g.moveLeft(v);
        if (kind == BindingKind::Top) g.moveTop(v);
        if (kind == BindingKind::Width) g.setWidth(v);
        if (kind == BindingKind::Height) g.setHeight(v);
        control->setGeometry(g);
        return;
    }
    // These kinds are not written through this function; the call does nothing.
    case BindingKind::Buttons:
    case BindingKind::Image:
    case BindingKind::Sound:
    case BindingKind::FileName:
    case BindingKind::CommaList:
    case BindingKind::ComboText:
    case BindingKind::GridRow:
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
        // Position is relative to the parent widget, the same frame setGeometry uses on write.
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
    case BindingKind::CommaList:
    case BindingKind::ComboText:
    case BindingKind::GridRow:
        return {};
    }
    // Reached only for a kind value outside the listed cases.
    return {};
}

// A null text gives an empty list; "a|b|" gives three items, the last one empty.
QStringList splitBar(const char* text) {
    return text ? QString::fromUtf8(text).split(QLatin1Char('|')) : QStringList();
}

bool parseInt(const std::string& text, int& value) {
    // At most nine characters, so std::stoi cannot overflow: "999999999" and "-99999999" both fit.
    // A lone "-", a plus sign or any space fails, and value is left unchanged.
    if (text.empty() || text.size() > 9) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    value = std::stoi(text);
    return true;
}

} // namespace tabrix
