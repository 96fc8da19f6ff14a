#pragma once
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace tabrix {

class BookWindow;

// The import sheet: pages first..last of another book go in after the current page.
// Choosing the file proposes its whole range; the core checks the range and does the import.
class ImportSheet : public QWidget {
    Q_OBJECT
  public:
    explicit ImportSheet(BookWindow& window, QWidget* parent = nullptr);

    // The sheet was opened: path and range emptied, the import button off until a book is chosen.
    void prepare();
    // A book file was chosen: shows its path and proposes its range.
    void bookChosen(const QString& path);
    // The import button: true when pages were imported.
    bool importPages();

  signals:
    // Pages were imported; the window shows the page list.
    void imported(int pages);

  private:
    void ensureBuilt();

    BookWindow& window_;
    QLineEdit* importPath_ = nullptr;
    QLineEdit* importFrom_ = nullptr;
    QLineEdit* importTo_ = nullptr;
    QPushButton* importButton_ = nullptr;
};

} // namespace tabrix
