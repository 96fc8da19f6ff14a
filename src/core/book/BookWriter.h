#pragma once
// The book file writer: the whole Book as the XML book file, one element per line, with fixed
// indentation and attribute order, never through an XML library.

#include "book/Book.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// "&" "'" "\"" "<" ">" to their five entity references, the ampersand first.
std::string EscapeText(std::string_view s);
// The reverse: "&apos;" "&quot;" "&lt;" "&gt;" and last "&amp;".
std::string UnescapeText(std::string_view s);

// How the lines are made. The defaults give the book file; the export gives the player's book file.
struct BookFileFormat {
    std::string version = "5.6.3";
    // Maps every media reference (book-wide and of pages, attachments included) to what the file
    // stores; identity when empty. Web addresses (starting with "http") never pass through it.
    std::function<std::string(std::string_view)> mediaName;
    // Export only: `recursos` holds this text and is written only when it is non-empty (no "$").
    bool exported = false;
    std::string exportedResourceFolder;
    // When set, `adxuntos` lists these references instead of the book's own attachment list (the
    // export passes the attached files that exist). Each goes through mediaName.
    std::optional<std::vector<std::string>> attachments;
};

// A background image position that is not an integer: the save stops before anything is built or
// written. what() is the conversion message for the user.
class BookConversionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The book file's text. An empty correct / incorrect message whose switch is on is written as
// "CORRECTO" / "INCORRECTO"; the book itself is never changed. Throws BookConversionError when a
// background image position is not an integer.
std::string bookFileText(const Book& book, const BookFileFormat& format = {});

// The outcome of a save.
struct SaveResult {
    enum class Fault {
        None,       // the file was written
        Conversion, // a background image position is not an integer; nothing was written
        Write,      // the file could not be written; the previous file is whole
    };
    Fault fault = Fault::None;
    // Conversion: the message for the user. Write: the system's reason (the user sees interface text
    // 123).
    std::string reason;

    bool ok() const { return fault == Fault::None; }
    explicit operator bool() const { return ok(); }
};

// Writes the book to path through a temporary file renamed over it; an existing file is replaced only
// when the whole new file has been written.
SaveResult gardalocal(const Book& book, const std::string& path);

} // namespace tabrix
