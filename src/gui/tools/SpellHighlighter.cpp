/*
 * Marks misspelt words in a text document one block at a time. For plain and rich text fields it
 * also replaces the right-click menu with one whose spelling entries come first. The checker is
 * either the one chosen or the interface language's, and it is looked up again for each block.
 * follow keeps a single connection to that checker's changed signal, so a loaded dictionary or an
 * added word redraws the marks.
 */
#include "tools/SpellHighlighter.h"

#include "tools/SpellCheck.h"
#include "tools/SpellChecker.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

namespace tabrix {

namespace {

// The right-click menu of a text field with the spelling entries of the word under the mouse first.
template <class Edit> void showMenu(Edit* edit, SpellChecker& checker, QContextMenuEvent* event) {
    // The menu is deleted when this function ends, after exec has returned and any chosen entry
    // has run.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu(event->pos()));
    const QTextCursor at = edit->cursorForPosition(event->pos());
    const QTextBlock block = at.block();
    addSpellingEntries(menu.get(), checker, block.text(), at.positionInBlock(),
                       [edit, block](WordRange r, const QString& word) {
                           QTextCursor c(block);
                           c.setPosition(block.position() + r.start);
                           c.setPosition(block.position() + r.start + r.length, QTextCursor::KeepAnchor);
                           c.insertText(word);
                           edit->setTextCursor(c);
                       });
    menu->exec(event->globalPos());
}

} // namespace

SpellHighlighter::SpellHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    follow(checker());
}

SpellHighlighter::SpellHighlighter(QPlainTextEdit* edit) : SpellHighlighter(edit->document()) {
    edit_ = edit;
    // A field's context menu events reach its viewport, so the filter is installed there.
    edit->viewport()->installEventFilter(this);
}

SpellHighlighter::SpellHighlighter(QTextEdit* edit) : SpellHighlighter(edit->document()) {
    edit_ = edit;
    edit->viewport()->installEventFilter(this);
}

SpellChecker& SpellHighlighter::checker() const {
    return chosen_ ? *chosen_ : SpellChecker::forInterface();
}

void SpellHighlighter::setChecker(SpellChecker* checker) {
    chosen_ = checker;
    follow(this->checker());
    rehighlight();
}

// Returning early for the same checker matters because highlightBlock calls this for every block,
// and connections would otherwise pile up.
void SpellHighlighter::follow(SpellChecker& checker) {
    if (followed_ == &checker) return;
    if (followed_) disconnect(followed_, nullptr, this, nullptr);
    followed_ = &checker;
    connect(followed_, &SpellChecker::changed, this, &QSyntaxHighlighter::rehighlight);
}

void SpellHighlighter::highlightBlock(const QString& text) {
    SpellChecker& c = checker();
    // Following here picks up a change of interface language, after which checker() returns a
    // different object.
    follow(c);
    QTextCharFormat wave;
    wave.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wave.setUnderlineColor(Qt::red);
    for (const WordRange& r : misspeltWords(c, text))
        setFormat(r.start, r.length, wave);
}

bool SpellHighlighter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && edit_ &&
        watched == qobject_cast<QAbstractScrollArea*>(edit_.data())->viewport()) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(edit_.data()))
            showMenu(plain, checker(), e);
        else if (auto* rich = qobject_cast<QTextEdit*>(edit_.data()))
            showMenu(rich, checker(), e);
        // The event is consumed so that the field does not show its own menu as well. Once the
        // field is destroyed, edit_ is null and events pass on.
        return true;
    }
    return QSyntaxHighlighter::eventFilter(watched, event);
}

} // namespace tabrix
