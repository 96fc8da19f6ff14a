#pragma once
#include "book/Book.h"

#include <vector>

namespace tabrix {

// The pages of a book at one moment: every page record and its texts, the page count and the current
// page. Records past the page count are never read, so they are not kept.
struct PageSnapshot {
    uint8_t pageCount = 0;
    uint8_t currentPage = 0;
    std::vector<PageRecord> records; // pages 1..pageCount
    std::vector<PageTexts> texts;

    static PageSnapshot of(const Book& book);
    // Puts the pages back into `book`; its settings and file names stay as they are.
    void applyTo(Book& book) const;

    bool operator==(const PageSnapshot&) const = default;
    // The same pages, whichever is shown.
    bool samePages(const PageSnapshot& other) const {
        return pageCount == other.pageCount && records == other.records && texts == other.texts;
    }
};

} // namespace tabrix
