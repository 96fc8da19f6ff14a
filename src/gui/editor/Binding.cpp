#include "editor/Binding.h"

#include "editor/ColorSwatch.h"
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
        if (auto* e = qobject_cast<QLineEdit*>(control))
            e->setText(q(value));
        else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
            p->setPlainText(q(value));
        else if (auto* c = qobject_cast<QComboBox*>(control))
            c->setCurrentText(q(value));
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
        if (auto* e = qobject_cast<const QLineEdit*>(control)) return s(e->text());
        if (auto* p = qobject_cast<const QPlainTextEdit*>(control)) return s(p->toPlainText());
        if (auto* c = qobject_cast<const QComboBox*>(control)) return s(c->currentText());
        return {};
    }
    return {};
}

} // namespace tabrix
