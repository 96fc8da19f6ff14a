#pragma once
// Marking misspelt words in the text editors and the page editor's text fields, and the right-click
// entries that mend them.
#include <QList>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace tabrix {

class SpellChecker;

struct WordRange {
    int start;
    int length;
    bool operator==(const WordRange&) const = default;
};

// The words of text the checker does not know. Markup is no text to check: tags, character
// references, the addresses of bracket links and images, web and mail addresses, and words with digits
// are skipped.
QList<WordRange> misspeltWords(const SpellChecker& checker, const QString& text);

// When the word at position is misspelt: its suggestions (choosing one calls replace with the word's
// range and the new word) and "add to dictionary", then a separator. Nothing otherwise.
void addSpellingEntries(QMenu* menu, SpellChecker& checker, const QString& text, int position,
                        const std::function<void(WordRange, const QString&)>& replace);

// Every editable line and text field under root marks misspelt words in the interface language and
// offers the entries above on a right click.
void checkSpelling(QWidget* root);

} // namespace tabrix
