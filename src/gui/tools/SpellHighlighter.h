#pragma once
#include <QPointer>
#include <QSyntaxHighlighter>

class QPlainTextEdit;
class QTextEdit;

namespace tabrix {

class SpellChecker;

// Underlines the misspelt words of a text document with a red wave. The marks are the layout's own, not
// character formats, so they never reach the text that is stored.
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
  public:
    // Marks the field's words and adds the spelling entries to its right-click menu.
    explicit SpellHighlighter(QPlainTextEdit* edit);
    explicit SpellHighlighter(QTextEdit* edit);
    // Marks only; the owner of the document makes its menu (the visual editor's box).
    explicit SpellHighlighter(QTextDocument* document);

    // The checker in use: the interface language's unless one is set.
    SpellChecker& checker() const;
    void setChecker(SpellChecker* checker);

  protected:
    void highlightBlock(const QString& text) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void follow(SpellChecker& checker);

    QPointer<QWidget> edit_;
    SpellChecker* chosen_ = nullptr;
    SpellChecker* followed_ = nullptr;
};

} // namespace tabrix
