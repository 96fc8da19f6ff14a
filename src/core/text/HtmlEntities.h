#pragma once
#include <string>
#include <string_view>

namespace tabrix {

// Reads the character reference at the start of text ("&lt;", "&#233;", "&#xE9;", "&eacute;"): appends
// its character to out and returns the length read, or 0 when text does not start with one this
// program knows (the caller keeps the "&" as it stands).
size_t decodeHtmlEntity(std::string_view text, std::string& out);

// The value of a decimal or hexadecimal digit in the given base (10 or 16), -1 for any other
// character. ASCII only: the C library's classes ask the locale for every byte.
int digitValue(char c, int base);

// Every character reference of text decoded; unknown ones stay as written.
std::string decodeHtmlEntities(std::string_view text);

} // namespace tabrix
