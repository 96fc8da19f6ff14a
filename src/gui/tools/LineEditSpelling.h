#pragma once
#include "tools/SpellCheck.h"

#include <QObject>
#include <QPointer>

class QLineEdit;

namespace tabrix {

class SpellChecker;

// Misspelt words of a line edit, underlined through the edit's input-method formats (a line edit has
// no document to highlight), and the spelling entries in its right-click menu. Lives as long as the
// edit.
class LineEditSpelling : public QObject {
    Q_OBJECT
  public:
    explicit LineEditSpelling(QLineEdit* edit);

    // The words marked now.
    const QList<WordRange>& marked() const { return marked_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void mark();

    QLineEdit* edit_;
    QList<WordRange> marked_;
    QPointer<QObject> followed_;
};

} // namespace tabrix
