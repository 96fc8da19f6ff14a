#pragma once
// Page list operations on the book model: the parts of jumping, inserting, cloning, deleting and
// reordering that need no window. The editor stores the shown page before it calls them and loads the
// current page afterwards. Every operation that moves pages renumbers the links to pages (PageLinks.h).

#include "book/Book.h"
#include "book/PageLinks.h"

#include <string>
#include <vector>

namespace tabrix {

// The page a jump to n lands on: n within 1..PageCount (1 for a book without pages).
int clampJump(const Book& book, int n);

// The type the editor shows for a page: its slot 0 as 1..51, a number above 51 being written back as
// "51"; 0 when slot 0 is empty or not a positive number, and then no panel may load the page.
int shownPageType(Book& book, int page);

// Inserts n empty pages after the current page (paxinanova), the first of which becomes current.
// Refused (false, nothing changes) when PageCount + n would reach 100.
bool insertPages(Book& book, int n);

// Inserts a copy of the current page (record and wide texts) after it; the copy becomes current.
// Refused (false, nothing changes) when the book already holds 99 pages or has no current page.
bool clonePage(Book& book);

// Removes the current page: the following pages move up one place and the freed last record is
// emptied. The new current page is the one that followed when page 1 was removed, else the one
// before (0 when the book became empty). False when there is no current page. Links to the removed
// page become empty; `emptied`, when given, receives where they were.
bool deletePage(Book& book, std::vector<EmptiedLink>* emptied = nullptr);

// Rebuilds the page order: order[i] is the page number, before the change, of the page that becomes
// page i + 1. Refused (false, nothing changes) unless order holds each of 1..PageCount exactly once.
bool reorderPages(Book& book, const std::vector<int>& order);

// The item of the page order window for a page: its number in two digits, " >" and its header text.
std::string pageOrderItem(const Book& book, int page);

} // namespace tabrix
