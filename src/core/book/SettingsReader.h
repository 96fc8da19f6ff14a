#pragma once
// Reads the `config` element of a book file: the book-wide settings of an open, or only the resources
// folder of a book whose pages are imported.

#include "book/Book.h"

#include <string>

namespace tabrix::xml {
class TXMLNode;
}

namespace tabrix::reader {

// Full open: fills book.settings from the children of `config`; readPrefix becomes what the file's
// media names need in front of them (empty for the current layout, the book's resources folder for
// the older one). Values are unescaped, since the writer escapes them.
void readSettings(Book& book, const xml::TXMLNode& config, std::string& readPrefix);

// Import: only `recursos` counts. readPrefix becomes empty for the current layout, or the imported
// file's folder followed by the relative resources folder and "/" for the older one.
void readImportedResourceFolder(const xml::TXMLNode& config, const std::string& fileFolder,
                                std::string& readPrefix);

} // namespace tabrix::reader
