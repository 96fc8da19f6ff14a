/*
 * Decodes HTML character references in text into characters written through appendUtf8.
 * decodeHtmlEntities copies the text byte by byte, and at each "&" it asks decodeHtmlEntity to
 * read one numeric or named reference. That function appends the character and returns how many
 * bytes it used, or returns 0 so that the "&" is copied as it stands. Named references are found
 * by a binary search in a fixed table.
 */
#include "text/HtmlEntities.h"

#include "text/Utf.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tabrix {

namespace {

// A reference name and the code point it stands for.
struct Entity {
    std::string_view name;
    char32_t code;
};

// The escapes of markup and the named characters that word processors and web pages put into school
// texts: punctuation, quotes, and the letters of the program's interface languages. Sorted by name.
constexpr Entity kEntities[] = {
    {"AElig", 0xC6},    {"Aacute", 0xC1},  {"Acirc", 0xC2},    {"Agrave", 0xC0},   {"Aring", 0xC5},
    {"Atilde", 0xC3},   {"Auml", 0xC4},    {"Ccedil", 0xC7},   {"Eacute", 0xC9},   {"Ecirc", 0xCA},
    {"Egrave", 0xC8},   {"Euml", 0xCB},    {"Iacute", 0xCD},   {"Icirc", 0xCE},    {"Igrave", 0xCC},
    {"Iuml", 0xCF},     {"Ntilde", 0xD1},  {"OElig", 0x152},   {"Oacute", 0xD3},   {"Ocirc", 0xD4},
    {"Ograve", 0xD2},   {"Oslash", 0xD8},  {"Otilde", 0xD5},   {"Ouml", 0xD6},     {"Uacute", 0xDA},
    {"Ucirc", 0xDB},    {"Ugrave", 0xD9},  {"Uuml", 0xDC},     {"Yacute", 0xDD},   {"aacute", 0xE1},
    {"acirc", 0xE2},    {"acute", 0xB4},   {"aelig", 0xE6},    {"agrave", 0xE0},   {"amp", '&'},
    {"apos", '\''},     {"aring", 0xE5},   {"atilde", 0xE3},   {"auml", 0xE4},     {"bdquo", 0x201E},
    {"brvbar", 0xA6},   {"bull", 0x2022},  {"ccedil", 0xE7},   {"cedil", 0xB8},    {"cent", 0xA2},
    {"copy", 0xA9},     {"curren", 0xA4},  {"dagger", 0x2020}, {"deg", 0xB0},      {"divide", 0xF7},
    {"eacute", 0xE9},   {"ecirc", 0xEA},   {"egrave", 0xE8},   {"euml", 0xEB},     {"euro", 0x20AC},
    {"frac12", 0xBD},   {"frac14", 0xBC},  {"frac34", 0xBE},   {"gt", '>'},        {"hellip", 0x2026},
    {"iacute", 0xED},   {"icirc", 0xEE},   {"iexcl", 0xA1},    {"igrave", 0xEC},   {"iquest", 0xBF},
    {"iuml", 0xEF},     {"laquo", 0xAB},   {"ldquo", 0x201C},  {"lsaquo", 0x2039}, {"lsquo", 0x2018},
    {"lt", '<'},        {"macr", 0xAF},    {"mdash", 0x2014},  {"micro", 0xB5},    {"middot", 0xB7},
    {"nbsp", 0xA0},     {"ndash", 0x2013}, {"not", 0xAC},      {"ntilde", 0xF1},   {"oacute", 0xF3},
    {"ocirc", 0xF4},    {"oelig", 0x153},  {"ograve", 0xF2},   {"ordf", 0xAA},     {"ordm", 0xBA},
    {"oslash", 0xF8},   {"otilde", 0xF5},  {"ouml", 0xF6},     {"para", 0xB6},     {"plusmn", 0xB1},
    {"pound", 0xA3},    {"quot", '"'},     {"raquo", 0xBB},    {"rdquo", 0x201D},  {"reg", 0xAE},
    {"rsaquo", 0x203A}, {"rsquo", 0x2019}, {"sbquo", 0x201A},  {"sect", 0xA7},     {"shy", 0xAD},
    {"sup1", 0xB9},     {"sup2", 0xB2},    {"sup3", 0xB3},     {"szlig", 0xDF},    {"times", 0xD7},
    {"trade", 0x2122},  {"uacute", 0xFA},  {"ucirc", 0xFB},    {"ugrave", 0xF9},   {"uml", 0xA8},
    {"uuml", 0xFC},     {"yacute", 0xFD},  {"yen", 0xA5},      {"yuml", 0xFF},
};

// ASCII letters and digits only, which are the characters a reference name may hold.
bool isAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}


} // namespace

// Returns -1 for a character that is not a digit, or is too large for the base. For example, 'a'
// is 10 in base 16 but -1 in base 10.
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

size_t decodeHtmlEntity(std::string_view text, std::string& out) {
    // A reference needs at least "&", one character and ";".
    if (text.size() < 3 || text[0] != '&') return 0;
    if (text[1] == '#') {
        size_t i = 2;
        int base = 10;
        if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
            base = 16;
            ++i;
        }
        const size_t first = i;
        uint32_t value = 0;
        // The check after each digit stops before value can overflow, and it rejects anything
        // above the last Unicode code point.
        for (; i < text.size() && digitValue(text[i], base) >= 0; ++i) {
            value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digitValue(text[i], base));
            if (value > 0x10FFFF) return 0;
        }
        // At least one digit and a closing ";" are required, and a value of zero is refused.
        // Example: "&#x41;" reads "41" in base 16 as 65, stops at ";" with i at 5, and returns 6.
        if (i == first || i >= text.size() || text[i] != ';' || value == 0) return 0;
        appendUtf8(out, static_cast<char32_t>(value));
        return i + 1;
    }
    size_t end = 1;
    // A name is read for at most 11 characters. A longer name meets no ";" at that limit and is
    // rejected.
    while (end < text.size() && end < 12 && isAlnum(text[end]))
        ++end;
    if (end == 1 || end >= text.size() || text[end] != ';') return 0;
    const std::string_view name = text.substr(1, end - 1);
    // lower_bound needs kEntities sorted by plain byte comparison, with upper-case names before
    // lower-case ones. An entry added out of order would not be found. Names compare with case, so
    // "&Eacute;" and "&eacute;" are different references.
    const auto* found = std::lower_bound(std::begin(kEntities), std::end(kEntities), name,
                                         [](const Entity& e, std::string_view n) { return e.name < n; });
    if (found == std::end(kEntities) || found->name != name) return 0;
    // Example: "&eacute;" appends code 0xE9 and returns 8.
    appendUtf8(out, found->code);
    return end + 1;
}

std::string decodeHtmlEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            // Decoded output is not scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
            if (size_t n = decodeHtmlEntity(text.substr(i), out)) {
                i += n;
                continue;
            }
        }
        // An "&" that starts no known reference, such as "&foo;" or "&amp" without ";", is kept
        // literally.
        out += text[i++];
    }
    return out;
}

} // namespace tabrix
