/*
 * Expands caption patterns, where {number} is an interface text and {name} a program text, and
 * writes the result into a widget's text, tooltip or placeholder. setCaption records the pattern
 * together with the text the widget then reports, in one property per part. reapplyCaptions later
 * re-expands each recorded pattern on a root and all its descendants, but only where the widget
 * still shows the recorded text, and drops the record where other code has changed it.
 */
#include "shared/CaptionPatterns.h"

#include "shared/InterfaceTexts.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace tabrix {

namespace {

// The property that keeps a part's pattern and the text it last showed.
const char* keptProperty(CaptionPart part) {
    // Each part has its own property, so one widget can keep a text, a hint and a placeholder
    // pattern at once.
    switch (part) {
    case CaptionPart::Text:
        return "tabrixCaption";
    case CaptionPart::Hint:
        return "tabrixHint";
    case CaptionPart::Placeholder:
        return "tabrixPlaceholder";
    }
    return "";
}

constexpr CaptionPart kParts[] = {CaptionPart::Text, CaptionPart::Hint, CaptionPart::Placeholder};

// A widget whose class cannot show the part reports "", so its record holds "".
QString shown(const QWidget* w, CaptionPart part) {
    switch (part) {
    case CaptionPart::Hint:
        return w->toolTip();
    case CaptionPart::Placeholder:
        if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->placeholderText();
        if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->placeholderText();
        return {};
    case CaptionPart::Text:
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
        return {};
    }
    return {};
}

// The casts are not exclusive, so every matching class is written; a widget of another class
// ignores Text and Placeholder.
void show(QWidget* w, CaptionPart part, const QString& text) {
    switch (part) {
    case CaptionPart::Hint:
        w->setToolTip(text);
        return;
    case CaptionPart::Placeholder:
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setPlaceholderText(text);
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setPlaceholderText(text);
        return;
    case CaptionPart::Text:
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
        if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
        return;
    }
}

} // namespace

// "ab{12}c" gives "ab", interface text 12, then "c"; a "{" with no closing "}" after it is copied
// literally along with everything after it.
QString captionText(const QString& pattern) {
    QString out;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype open = pattern.indexOf(QLatin1Char('{'), at);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf(QLatin1Char('}'), open);
        if (close < 0) {
            out += pattern.mid(at);
            break;
        }
        out += pattern.mid(at, open - at);
        const QString name = pattern.mid(open + 1, close - open - 1);
        bool number = false;
        const int entry = name.toInt(&number);
        QString text = number ? interfaceText(entry) : programText(name.toStdString());
        // An unknown name keeps its braces, so "{x}" stays "{x}" when programText has nothing for
        // it, while an empty numbered text is inserted as "".
        out += text.isEmpty() && !number ? pattern.mid(open, close - open + 1) : text;
        at = close + 1;
    }
    return out;
}

void setCaption(QWidget* w, const QString& pattern, CaptionPart part) {
    const QString text = captionText(pattern);
    show(w, part, text);
    // The record keeps what the widget reports rather than the computed text, so the later
    // comparison matches like with like; an empty pattern clears the record.
    w->setProperty(keptProperty(part),
                   pattern.isEmpty() ? QVariant() : QVariant(QStringList{pattern, shown(w, part)}));
}

QLabel* captionLabel(const QString& pattern, QWidget* parent) {
    return captioned(new QLabel(parent), pattern);
}

void reapplyCaptions(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // The root is included, as findChildren returns only descendants.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        for (CaptionPart part : kParts) {
            const QStringList kept = w->property(keptProperty(part)).toStringList();
            if (kept.size() != 2) continue;
            // A text changed since the caption was set, say a label later showing a file name,
            // loses its record so a language change never overwrites it.
            if (shown(w, part) == kept[1])
                setCaption(w, kept[0], part);
            else
                w->setProperty(keptProperty(part), QVariant());
        }
    }
}

} // namespace tabrix
