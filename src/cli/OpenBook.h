#pragma once
#include "book/Book.h"

#include <string>

namespace tabrix {

// Opens a book as the editor's Open does: reads it, then applies its resources folder (a plain folder
// name of an older book lies in the book's folder). On failure prints the system's message and the
// reason on stderr and returns false. Media the book names that could not be found are listed on
// stderr; the book still opens.
bool openBook(Book& book, const std::string& path);

} // namespace tabrix
