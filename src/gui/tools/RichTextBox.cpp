#include "tools/RichTextBox.h"

#include "tools/RichTextMapping.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace tabrix {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setObjectName(QStringLiteral("richText"));
    setFont(QFont(QStringLiteral("verdana"), 14));
    document()->setDefaultFont(font());
    setAcceptRichText(true);
}

RichText RichTextBox::runs() const {
    return documentRuns(*document());
}

void RichTextBox::setRuns(const RichText& runs) {
    // The document is filled while the box shows another one: given back, it is laid out as a new
    // document is, the part on the screen first and the rest when the program is idle. Filled in place,
    // the box's cursor would ride to the end of the text and take the layout of all of it along.
    QTextDocument* doc = document();
    doc->setParent(this); // the box, not its inner control, which would delete a document it lets go
    QTextDocument placeholder;
    setDocument(&placeholder);
    fillDocument(*doc, runs);
    setDocument(doc);
    // The box's cursor comes back with the box's own font for typing; a fresh one takes the format of
    // the text it stands at, as the size and font lists then show.
    setTextCursor(QTextCursor(doc));
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source) return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    if (source->hasHtml()) {
        // The toolkit's reader makes sense of any page; the runs then hold only the dialect's part.
        QTextDocument pasted;
        pasted.setDefaultFont(document()->defaultFont());
        pasted.setHtml(source->html());
        RichText runs = documentRuns(pasted, true);
        // A pasted document ends its last paragraph; the text it goes into goes on after it.
        if (!runs.empty() && !runs.back().text.empty() && runs.back().text.back() == '\n' &&
            plainText(runs).find_first_not_of('\n') != std::string::npos)
            runs.back().text.pop_back();
        if (cursor.hasSelection()) cursor.removeSelectedText();
        insertRuns(cursor, runs);
    } else if (source->hasText()) {
        cursor.insertText(source->text());
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("richTextMenu"));
    if (extendContextMenu) extendContextMenu(&menu, cursorForPosition(event->pos()));
    QAction* copy = menu.addAction(QStringLiteral("Copiar"), this, &QTextEdit::copy);
    copy->setObjectName(QStringLiteral("itemCopy"));
    copy->setEnabled(textCursor().hasSelection());
    QAction* paste = menu.addAction(QStringLiteral("Pegar"), this, &QTextEdit::paste);
    paste->setObjectName(QStringLiteral("itemPaste"));
    paste->setEnabled(canPaste());
    menu.exec(event->globalPos());
}

QStringList ListFontFamilies() {
    QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("Sans"))) families.append(QStringLiteral("Sans"));
    return families;
}

} // namespace tabrix
