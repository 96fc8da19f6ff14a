#pragma once
// The page blocks of the book file: the lines every page has and, chosen by the page type, the lines
// of each of the 51 types.

#include "book/Book.h"

#include <array>
#include <string>
#include <string_view>

namespace tabrix {

// The slot values a page block is written from: views of the record, or of the media references as
// the file stores them.
using SlotValues = std::array<std::string_view, kSlotCount>;

// Appends the `paxina` block of record id. Slot values are made XML-safe and escaped as they are
// written; a slot counts as set when something of it is left after that. The block may fill s
// further: "-" labels of Relations, the default pair count of Memory. t are the page's wide texts,
// written in CDATA apart from the plain texts of types 1, 25 and 43, which are escaped.
void writePageBlock(std::string& out, int id, int type, SlotValues& s, const PageTexts& t);

} // namespace tabrix
