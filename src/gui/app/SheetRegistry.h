#pragma once
#include "shared/BookWindow.h"

#include <functional>
#include <map>

namespace tabrix {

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

} // namespace tabrix
