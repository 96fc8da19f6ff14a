#pragma once
#include "book/Book.h"

#include <vector>

namespace tabrix {

// The pages of a book at one moment: every page record and its texts, the page count and the current
// page, and the links of the book settings that the page operations renumber. Records past the page
// count are never read, so they are not kept.
struct PageSnapshot {
    uint8_t pageCount = 0;
    uint8_t currentPage = 0;
    std::vector<PageRecord> records; // pages 1..pageCount
    std::vector<PageTexts> texts;
    std::vector<std::string> settingsLinks; // settingsLinkTargets

    static PageSnapshot of(const Book& book);
    // Puts the pages and the settings' links back into `book`; its other settings and its file names
    // stay as they are.
    void applyTo(Book& book) const;

    bool operator==(const PageSnapshot&) const = default;
    // The same pages, whichever is shown.
    bool samePages(const PageSnapshot& other) const {
        return pageCount == other.pageCount && records == other.records && texts == other.texts &&
               settingsLinks == other.settingsLinks;
    }
};

} // namespace tabrix
