#pragma once
// Books made up for tests and benchmarks: random ones for round trips, full ones for speed.
#include "book/Book.h"

#include <cstdint>
#include <memory>

namespace tabrix::testing {

// A random book of 1..99 pages of every type. Slot texts mix plain words, "&", "<", ">", quotes,
// "]]>", line feeds and non-ASCII letters; some slots stay empty. Same seed, same book.
std::unique_ptr<Book> randomBook(uint64_t seed);

// A 99-page book, types 1..51 in turn, with every slot and wide text filled with texts of about
// textLength bytes, and every setting set.
std::unique_ptr<Book> fullBook(size_t textLength = 400);

} // namespace tabrix::testing
