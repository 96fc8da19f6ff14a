#pragma once
// Text helpers of the book file reader. The parser keeps text and attribute values raw (entity
// references still encoded) and CDATA content as written; these turn them into the values the book
// holds.

#include <string>
#include <string_view>

namespace tabrix::xml {
class TXMLNode;
}

namespace tabrix::reader {

// Decodes "&apos;" "&quot;" "&lt;" "&gt;" and "&amp;" in place, with the result of replacing them one
// after the other in that order, the ampersand last (so "&amp;lt;" gives "&lt;", not "<"). Any other
// reference stays as written. Texts without "&" are not touched.
void unescapeInPlace(std::string& s);
std::string unescaped(std::string_view s);

// IsMediaFile, quick on long texts that are no file names.
bool namesMediaFile(std::string_view text);

// The raw text of an element: the Value of its first child, empty when it has none or when the first
// child is not a text node (a CDATA section gives no raw text).
std::string_view rawText(const xml::TXMLNode& e);
bool hasChild(const xml::TXMLNode& e);
// True when the first child is a CDATA section.
bool startsWithCData(const xml::TXMLNode& e);

// A text taken from CDATA where it may be: the content of the first child and of every CDATA section
// right after it when the first child is CDATA (a "]]>" inside a text is saved as two adjacent
// sections), else the raw text. CDATA content is used unchanged; `unescapeRaw` decodes a raw text.
std::string cdataOrText(const xml::TXMLNode& e, bool unescapeRaw);
// The same as UTF-16, into out (reusing its storage).
void cdataOrTextWide(const xml::TXMLNode& e, bool unescapeRaw, std::u16string& out);

} // namespace tabrix::reader
