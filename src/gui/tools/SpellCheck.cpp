/*
 * Finds the words of a string that a SpellChecker rejects, builds the right-click entries that
 * mend one, and attaches spelling to the editable fields of a widget tree. misspeltWords cuts the
 * text at word boundaries and drops pieces that have no letter, have a digit or overlap markup.
 * addSpellingEntries runs it again to find the word under the click.
 */
#include "tools/SpellCheck.h"

#include "shared/InterfaceTexts.h"
#include "tools/LineEditSpelling.h"
#include "tools/SpellChecker.h"
#include "tools/SpellHighlighter.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QTextEdit>

#include <vector>

namespace tabrix {

namespace {

// Ranges of text that are markup, not words: [start, end).
std::vector<std::pair<int, int>> markupRanges(const QString& text) {
    std::vector<std::pair<int, int>> ranges;
    // A pair runs from an opener to the first closer after it, closer included, and the next
    // search starts after that closer. Example: "a <b>c</b>" gives [2, 5) and [6, 10). Every call
    // passes keepOpen, so an opener that is never closed adds nothing.
    auto span = [&](const QString& open, const QString& close, bool keepOpen) {
        for (int at = text.indexOf(open); at >= 0; at = text.indexOf(open, at + 1)) {
            const int end = text.indexOf(close, at + open.size());
            if (end < 0) {
                if (!keepOpen) ranges.emplace_back(at, static_cast<int>(text.size()));
                break;
            }
            ranges.emplace_back(at, end + static_cast<int>(close.size()));
            at = end;
        }
    };
    span(QStringLiteral("<"), QStringLiteral(">"), true);
    span(QStringLiteral("&"), QStringLiteral(";"), true);
    // For a bracket link only the part from "[[" through "][" is skipped, so the text after it is
    // still checked.
    span(QStringLiteral("[["), QStringLiteral("]["), true);
    span(QStringLiteral("{{"), QStringLiteral("}}"), true);
    // Addresses: the whole blank-separated token.
    for (int start = 0; start < text.size();) {
        int end = start;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QStringView token = QStringView(text).mid(start, end - start);
        if (token.contains(QStringLiteral("://")) || token.contains(QStringLiteral("www.")) ||
            token.contains(QLatin1Char('@')))
            ranges.emplace_back(start, end);
        start = end + 1;
    }
    return ranges;
}

} // namespace

QList<WordRange> misspeltWords(const SpellChecker& checker, const QString& text) {
    QList<WordRange> out;
    // Nothing is marked while the dictionary is missing or still loading.
    if (!checker.ready() || text.isEmpty()) return out;
    const auto skipped = markupRanges(text);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int start = 0;
    // The pieces between boundaries include spaces and punctuation, which the letter test drops.
    // Example: "ab, 3d" yields "ab", ",", " " and "3d", and only "ab" is looked up.
    for (int end = finder.toNextBoundary(); end >= 0; start = end, end = finder.toNextBoundary()) {
        const QStringView word = QStringView(text).mid(start, end - start);
        bool letters = false, digits = false;
        for (QChar c : word) {
            letters = letters || c.isLetter();
            digits = digits || c.isDigit();
        }
        if (!letters || digits) continue;
        bool inMarkup = false;
        for (const auto& [from, to] : skipped)
            inMarkup = inMarkup || (start < to && end > from);
        if (inMarkup) continue;
        if (!checker.isCorrect(word.toString())) out.append({start, end - start});
    }
    return out;
}

void addSpellingEntries(QMenu* menu, SpellChecker& checker, const QString& text, int position,
                        const std::function<void(WordRange, const QString&)>& replace) {
    for (const WordRange& r : misspeltWords(checker, text)) {
        // The range end counts, so a click just after the last letter still picks the word. The
        // return below limits the entries to that one word.
        if (position < r.start || position > r.start + r.length) continue;
        const QString word = text.mid(r.start, r.length);
        QList<QAction*> entries;
        const QStringList suggestions = checker.suggestions(word);
        // Each action holds its own copies of replace, the range and its suggestion, so it still
        // works after this function returns.
        for (int k = 0; k < suggestions.size() && k < 8; ++k) {
            auto* a = new QAction(suggestions[k], menu);
            QFont bold = a->font();
            bold.setBold(true);
            a->setFont(bold);
            QObject::connect(a, &QAction::triggered, menu,
                             [replace, r, s = suggestions[k]] { replace(r, s); });
            entries.append(a);
        }
        auto* add = new QAction(programText("spell_add"), menu);
        add->setObjectName(QStringLiteral("spellAdd"));
        SpellChecker* c = &checker;
        QObject::connect(add, &QAction::triggered, menu, [c, word] { c->addWord(word); });
        entries.append(add);
        // The menu ends up as the suggestions, then add, then a separator, then the entries it
        // already had. On an empty menu both the entries and the separator are appended.
        QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        menu->insertActions(first, entries);
        menu->insertSeparator(first);
        return;
    }
}

void checkSpelling(QWidget* root) {
    // Only fields that exist under root at this call get spelling. A SpellHighlighter becomes a
    // child of the field's document through QSyntaxHighlighter's constructor.
    for (auto* edit : root->findChildren<QPlainTextEdit*>())
        if (!edit->isReadOnly()) new SpellHighlighter(edit);
    for (auto* edit : root->findChildren<QTextEdit*>())
        if (!edit->isReadOnly()) new SpellHighlighter(edit);
    // Fields with any echo mode other than Normal, such as password fields, get no spelling.
    for (auto* edit : root->findChildren<QLineEdit*>())
        if (!edit->isReadOnly() && edit->echoMode() == QLineEdit::Normal) new LineEditSpelling(edit);
}

} // namespace tabrix
