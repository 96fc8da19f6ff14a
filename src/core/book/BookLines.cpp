#include "book/BookLines.h"

#include "book/BookWriter.h"
#include "text/Utf.h"

namespace tabrix::booklines {

namespace {

bool allowedInXml(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Length of the well-formed UTF-8 sequence at s[i] and its code point; 0 when malformed.
int decodeUtf8(std::string_view s, size_t i, char32_t& cp) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80                 ? 1
              : c >= 0xC2 && c < 0xE0  ? 2
              : c >= 0xE0 && c < 0xF0  ? 3
              : c >= 0xF0 && c <= 0xF4 ? 4
                                       : 0;
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return len;
}

bool plainAscii(std::string_view s) {
    for (char ch : s) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) return false;
    }
    return true;
}

} // namespace

std::string xmlChars(std::string_view s) {
    if (plainAscii(s)) return std::string(s);
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const int len = decodeUtf8(s, i, cp);
        if (len == 0) {
            appendUtf8(out, 0xFFFD);
            ++i;
            continue;
        }
        if (allowedInXml(cp)) out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

std::string escaped(std::string_view s) {
    return EscapeText(xmlChars(s));
}

std::string cdata(std::string_view s) {
    std::string out = "<![CDATA[";
    size_t from = 0;
    for (size_t at = s.find("]]>"); at != std::string_view::npos; at = s.find("]]>", from)) {
        // The first section ends after "]]", the next one starts with ">".
        out.append(s.substr(from, at + 2 - from));
        out += "]]><![CDATA[";
        from = at + 2;
    }
    out.append(s.substr(from));
    out += "]]>";
    return out;
}

Line::Line(int indent, std::string_view name) : name_(name) {
    text_.assign(static_cast<size_t>(indent), ' ');
    text_ += '<';
    text_ += name;
}

Line& Line::attr(std::string_view name, std::string_view value) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    text_ += value;
    text_ += '"';
    return *this;
}

Line& Line::raw(std::string_view piece) {
    text_ += piece;
    return *this;
}

void Line::end(std::string& out, std::string_view content) {
    out += text_;
    out += '>';
    out += content;
    out += "</";
    out += name_;
    out += ">\n";
}

void element(std::string& out, int indent, std::string_view name, std::string_view content) {
    Line(indent, name).end(out, content);
}

} // namespace tabrix::booklines
