#pragma once
#include <QWidget>

namespace tabrix {

class Book;

// A sheet of the page control that edits a page: loaded when it is entered, stored when it is left.
class PagePanel : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;
    // Shows page `page` of the book (its record and texts). Not const: loading writes the defaults it
    // fills in and the page type into the page.
    virtual void loadPage(Book& book, int page) = 0;
    // Writes the panel back into page `page`, slot 0 included.
    virtual void storePage(Book& book, int page) = 0;
    // Called once the page is stored and the panel left: lets go of what only the shown page needs.
    virtual void releasePage() {}
};

} // namespace tabrix
