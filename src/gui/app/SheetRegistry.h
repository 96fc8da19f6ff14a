#pragma once
#include <QWidget>

#include <functional>
#include <map>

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

// Sheet index of the page control -> the function that makes its panel the first time it is shown.
// Page-type panels register here (sheet = type + 6); a sheet nobody registered shows the transit sheet.
class SheetRegistry {
  public:
    using Creator = std::function<QWidget*(QWidget* parent)>;

    void add(int sheet, Creator creator) { creators_[sheet] = std::move(creator); }
    bool has(int sheet) const { return creators_.count(sheet) != 0; }
    QWidget* create(int sheet, QWidget* parent) const {
        auto it = creators_.find(sheet);
        return it == creators_.end() ? nullptr : it->second(parent);
    }

  private:
    std::map<int, Creator> creators_;
};

// The sheets of the page control that are not page types.
namespace sheet {
constexpr int Start = 0;
constexpr int Chooser = 1;
constexpr int Transit = 2;
constexpr int PageOrder = 3;
constexpr int Properties = 4;
constexpr int Export = 5;
constexpr int Import = 6;
constexpr int FirstPageType = 7;
constexpr int Count = 58; // 7 + 51 page types
} // namespace sheet

} // namespace tabrix
