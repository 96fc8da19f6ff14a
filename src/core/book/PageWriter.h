#pragma once
// The page blocks of the book file: the lines every page has and, chosen by the page type, the lines
// of each of the 51 types.

#include "book/Book.h"

#include <string>

namespace tabrix {

// Appends the `paxina` block of record id. s is the writer's escaped copy of the record (the block may
// fill it further: "-" labels of Relations, the default pair count of Memory); t are the page's wide
// texts, written as they are apart from the plain texts of types 1, 25 and 43, which are escaped.
void writePageBlock(std::string& out, int id, int type, PageRecord& s, const PageTexts& t);

} // namespace tabrix
