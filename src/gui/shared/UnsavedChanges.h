#pragma once
#include <QObject>
#include <QTimer>

#include <string>

namespace tabrix {

class BookWindow;

// Whether the open book differs from what was last opened or saved. The book is compared as the file
// it would be saved to (after the shown editor is stored), so every kind of change counts (a slot, a
// text, a setting, a page operation, an import) and undoing a change by hand makes the book clean
// again. The comparison runs a moment after the author typed, clicked or dropped something in the
// window, and after every command.
class UnsavedChanges : public QObject {
    Q_OBJECT
  public:
    explicit UnsavedChanges(BookWindow& window);

    // The book as it is now is the saved one (after an open, a save, a new book).
    void markSaved();
    // The book as it is now was never saved (a recovered copy).
    void markUnsaved();
    // Compares now. Stores the shown editor into the book first.
    bool isModified();
    // The last comparison's outcome, without comparing again.
    bool modified() const { return modified_; }
    // Compares soon (several calls in a row compare once).
    void schedule();
    // The book file text of the book as it is now (the shown editor stored first); a book the writer
    // refuses (a background position that is not a number) gives a text no file can have.
    std::string snapshot();

  signals:
    void modifiedChanged(bool modified);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void compare();

    BookWindow& window_;
    QTimer timer_;
    std::string saved_;
    bool modified_ = false;
};

} // namespace tabrix
