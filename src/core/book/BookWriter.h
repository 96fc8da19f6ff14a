#pragma once
// The book file writer: the whole Book as the XML book file, one element per line, with fixed
// indentation and attribute order, never through an XML library.

#include "book/Book.h"

#include <functional>
#include <string>
#include <string_view>

namespace tabrix {

// "&" "'" "\"" "<" ">" to their five entity references, the ampersand first.
std::string EscapeText(std::string_view s);
// The reverse: "&apos;" "&quot;" "&lt;" "&gt;" and last "&amp;".
std::string UnescapeText(std::string_view s);

// How the lines are made. The defaults give the book file; the export gives the player's book file.
struct BookFileFormat {
    std::string version = "5.6.3";
    // Maps every media reference (book-wide and of pages) to what the file stores; identity when empty.
    std::function<std::string(std::string_view)> mediaName;
    // Export only: `recursos` holds this text and is written only when it is non-empty (no "$").
    bool exported = false;
    std::string exportedResourceFolder;
};

// The book file's text. Applies the two save normalisations to the live settings first: an empty
// correct / incorrect message whose switch is on becomes "CORRECTO" / "INCORRECTO".
std::string bookFileText(Book& book, const BookFileFormat& format = {});

// Writes the book to path through a temporary file renamed over it; an existing file is replaced only
// when the whole new file has been written. Returns the reason of a failure, empty on success.
std::string gardalocal(Book& book, const std::string& path);

} // namespace tabrix
