#pragma once
// The book file reader: cargar replaces the open book with a file, LoadItem walks a parsed document
// into the Book, paraengadir / engadir import a range of pages of another book after the current one.

#include "book/Book.h"

#include <string>

namespace tabrix {

namespace xml {
class TXMLNode;
}

// What a read tells its caller. On failure `message` is the system's message for the user
// ("O arquivo :: " + file name + " :: non é correcto. Comprobe a sintaxi") and `detail` the parser's
// own message (or the reason the file could not be read).
struct ReadResult {
    bool ok = true;
    std::string message;
    std::string detail;
};

// The "non é correcto" message for a file path (its file name is what the user sees).
std::string notCorrectMessage(const std::string& path);

// Opens a book: resets `book` as a new book (languageIndex goes to settings.idioma), reads and parses
// the file (converted from ISO-8859-1 unless it declares UTF-8), fills the book. On failure the book is
// an empty new book again. Never throws.
ReadResult cargar(Book& book, const std::string& path, int languageIndex = 0);

// The proposal of a page import: the range 1..n, n being the number of children of the root's second
// child (0 when the root has fewer than two children).
struct ImportProposal {
    ReadResult result;
    int first = 1;
    int last = 0;
};
ImportProposal paraengadir(const std::string& path);

// Imports pages first..last (texts as typed in the range edits) of the file after the current page.
// `last` comes back lowered when the book would pass 99 pages. An empty, inverted or non-numeric range
// imports nothing and says why in `message` (ok false, detail empty).
struct ImportResult {
    ReadResult result;
    int imported = 0;  // pages inserted
    int last = 0;      // the range's last page after the 99-page cut
};
ImportResult engadir(Book& book, const std::string& path, const std::string& first, const std::string& last);

} // namespace tabrix
