/*
 * Copies a book's pages into a snapshot and back: of keeps pages 1 up to the page count, at most
 * kRecordCount of them, plus the settings' link targets, and applyTo writes those records and
 * texts to the same page numbers.
 */
#include "editor/PageSnapshot.h"

#include "book/PageLinks.h"

#include <algorithm>

namespace tabrix {

PageSnapshot PageSnapshot::of(const Book& book) {
    PageSnapshot s;
    s.pageCount = book.PageCount;
    s.currentPage = book.CurrentPage;
    const int count = std::min<int>(book.PageCount, kRecordCount);
    s.records.reserve(count);
    s.texts.reserve(count);
    for (int page = 1; page <= count; ++page) {
        s.records.push_back(book.record(page));
        s.texts.push_back(book.texts(page));
    }
    s.settingsLinks = settingsLinkTargets(book.settings);
    return s;
}

void PageSnapshot::applyTo(Book& book) const {
    book.PageCount = pageCount;
    book.CurrentPage = currentPage;
    for (size_t i = 0; i < records.size(); ++i) {
        // Entry i is page i + 1.
        book.record(static_cast<int>(i) + 1) = records[i];
        book.texts(static_cast<int>(i) + 1) = texts[i];
    }
    setSettingsLinkTargets(book.settings, settingsLinks);
}

} // namespace tabrix
