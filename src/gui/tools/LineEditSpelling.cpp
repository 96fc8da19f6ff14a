/*
 * Underlines the misspelt words of one line edit and adds spelling entries to its right-click
 * menu. The constructor ties `mark` to the edit's text changes and to the change signal of the
 * interface spell checker. `mark` works out the misspelt ranges and sends them to the edit as
 * input-method text formats. The event filter replaces the edit's own context menu with the
 * standard one plus the spelling entries for the word under the click.
 */
#include "tools/LineEditSpelling.h"

#include "tools/SpellChecker.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextCharFormat>

#include <memory>

namespace tabrix {

// Parented to the edit, so it is deleted with it; the first `mark` underlines any text the edit
// already holds.
LineEditSpelling::LineEditSpelling(QLineEdit* edit) : QObject(edit), edit_(edit) {
    setObjectName(QStringLiteral("spelling"));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &LineEditSpelling::mark);
    mark();
}

void LineEditSpelling::mark() {
    SpellChecker& checker = SpellChecker::forInterface();
    // The interface checker can be another object by now; the old one's signals are dropped so
    // that each change re-marks only once.
    if (followed_ != &checker) {
        if (followed_) disconnect(followed_, nullptr, this, nullptr);
        followed_ = &checker;
        connect(&checker, &SpellChecker::changed, this, &LineEditSpelling::mark);
    }
    const QString text = edit_->text();
    const QList<WordRange> now = misspeltWords(checker, text);
    // With nothing marked before or now there is no format to clear, and no event is sent.
    if (now.isEmpty() && marked_.isEmpty()) return;
    marked_ = now;
    // Input-method format positions count from the cursor.
    QList<QInputMethodEvent::Attribute> formats;
    QTextCharFormat wave;
    wave.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    wave.setUnderlineColor(Qt::red);
    for (const WordRange& r : marked_)
        formats.append(QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat,
                                                    r.start - edit_->cursorPosition(), r.length, wave));
    // An empty preedit string carries only the formats, so the edit's text is left as it is.
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(edit_, &event);
}

bool LineEditSpelling::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        std::unique_ptr<QMenu> menu(edit_->createStandardContextMenu());
        addSpellingEntries(menu.get(), SpellChecker::forInterface(), edit_->text(),
                           edit_->cursorPositionAt(e->pos()), [this](WordRange r, const QString& word) {
                               edit_->setSelection(r.start, r.length);
                               edit_->insert(word);
                           });
        menu->exec(e->globalPos());
        // Returning true keeps the edit from showing its own menu as well; the replacement's
        // insert changes the text, which re-marks it.
        return true;
    }
    return false;
}

} // namespace tabrix
