/*
 * Implements the page list operations on the book model. Each operation that moves pages builds a
 * table indexed by old page number, holding each page's new number (0 when removed), moves records
 * and texts, then passes the table to renumberPageLinks so jumps follow their pages.
 */
#include "book/PageList.h"

#include "pages/PageCatalogue.h"

#include <algorithm>

namespace tabrix {

// Example with PageCount 5: n 9 gives 5 and n 0 gives 1. With no pages, n is first lowered to 0
// and then raised to 1.
int clampJump(const Book& book, int n) {
    if (n > book.PageCount) n = book.PageCount;
    return n < 1 ? 1 : n;
}

int shownPageType(Book& book, int page) {
    if (page < 1 || page > kRecordCount) return 0;
    const std::string& s = book.at(page, slot::Type);
    // A value with any non-digit, such as "-3" or "4a", gives 0.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
    // Long digit runs are above 51 too; avoid overflowing the parse.
    if (s.size() > 3 || book.pageType(page) > kPageTypeCount) {
        // Writing the capped value back means later reads of the slot agree with what is shown.
        book.at(page, slot::Type) = std::to_string(kPageTypeCount);
        return kPageTypeCount;
    }
    return book.pageType(page);
}

namespace {

// newNumber of renumberPageLinks for a book whose pages 1..count stay where they are.
std::vector<int> unmoved(int count) {
    std::vector<int> numbers(static_cast<size_t>(count) + 1);
    for (int k = 0; k <= count; ++k)
        numbers[k] = k;
    return numbers;
}

} // namespace

bool insertPages(Book& book, int n) {
    // CurrentPage is read before paxinanova changes it, and the table is built from the old
    // PageCount.
    const int after = book.CurrentPage;
    std::vector<int> numbers = unmoved(book.PageCount);
    if (!book.paxinanova(n)) return false;
    // Example: CurrentPage 2, PageCount 4, n 2 gives numbers [0,1,2,5,6].
    for (size_t k = static_cast<size_t>(after) + 1; k < numbers.size(); ++k)
        numbers[k] += n;
    renumberPageLinks(book, numbers);
    return true;
}

bool clonePage(Book& book) {
    const int p = book.CurrentPage;
    // The copy is made after the links moved, so it links where its original does.
    if (p < 1 || !insertPages(book, 1)) return false;
    // The original keeps number p, because only pages after p shift; the copy sits at p + 1.
    book.record(book.CurrentPage) = book.record(p);
    book.texts(book.CurrentPage) = book.texts(p);
    return true;
}

bool deletePage(Book& book, std::vector<EmptiedLink>* emptied) {
    const int current = book.CurrentPage;
    if (current < 1 || book.PageCount < 1) return false;
    const int count = book.PageCount;
    std::vector<int> numbers = unmoved(count);
    // Example: current 2 of 4 gives numbers [0,1,0,2,3].
    numbers[current] = 0;
    for (int k = current + 1; k <= count; ++k)
        numbers[k] = k - 1;
    for (int k = current; k < count; ++k) {
        book.record(k) = book.record(k + 1);
        book.texts(k) = book.texts(k + 1);
    }
    // The freed record holds no page any more; its texts go too, so nothing of it comes back.
    for (auto& s : book.record(count))
        s.clear();
    for (auto& t : book.texts(count))
        t.clear();
    book.PageCount = static_cast<uint8_t>(count - 1);
    if (current == 1 && book.PageCount > 0)
        book.CurrentPage = 1;
    else
        book.CurrentPage = static_cast<uint8_t>(current - 1);
    // Renumbering runs after the move, so each EmptiedLink page is its new number.
    std::vector<EmptiedLink> lost = renumberPageLinks(book, numbers);
    if (emptied) *emptied = std::move(lost);
    return true;
}

bool reorderPages(Book& book, const std::vector<int>& order) {
    const int count = book.PageCount;
    if (static_cast<int>(order.size()) != count) return false;
    // Marking each seen page rejects both duplicates and, given the size check, any omission.
    std::vector<bool> seen(count + 1, false);
    for (int old : order) {
        if (old < 1 || old > count || seen[old]) return false;
        seen[old] = true;
    }
    // Copies are taken first, because writing into the book in place would overwrite pages still
    // to be read.
    std::vector<PageRecord> records;
    std::vector<PageTexts> texts;
    for (int k = 1; k <= count; ++k) {
        records.push_back(book.record(k));
        texts.push_back(book.texts(k));
    }
    std::vector<int> numbers(static_cast<size_t>(count) + 1, 0);
    for (int i = 0; i < count; ++i) {
        book.record(i + 1) = records[order[i] - 1];
        book.texts(i + 1) = texts[order[i] - 1];
        // Example: order {3,1,2} gives numbers [0,2,3,1].
        numbers[order[i]] = i + 1;
    }
    renumberPageLinks(book, numbers);
    return true;
}

std::string pageOrderItem(const Book& book, int page) {
    std::string number = std::to_string(page);
    // Page 7 with header "Intro" gives "07 >Intro".
    if (page < 10) number = "0" + number;
    return number + " >" + book.at(page, slot::Header);
}

} // namespace tabrix
