#include "book/BookLines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tabrix::booklines {

namespace {

bool allowedInXml(char32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) ||
           (cp >= 0xE000 && cp <= 0xFFFD) || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Length of the well-formed UTF-8 sequence at p (before end) and its code point; 0 when malformed.
int decodeUtf8(const unsigned char* p, const unsigned char* end, char32_t& cp) {
    const unsigned char c = *p;
    int len = c < 0x80                 ? 1
              : c >= 0xC2 && c < 0xE0  ? 2
              : c >= 0xE0 && c < 0xF0  ? 3
              : c >= 0xF0 && c <= 0xF4 ? 4
                                       : 0;
    if (len == 0 || end - p < len) return 0;
    cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        const unsigned char cc = p[k];
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return len;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

// Control characters other than tab, line feed and carriage return, and every byte of a multi-byte
// sequence: what cleaning has to look at.
constexpr bool needsLook(int c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c >= 0x80;
}

// What one byte becomes: itself, or with Escape one of the five entities; size 0 (with Clean) for a
// byte to look at more closely. Eight bytes, so that every byte is written with one move.
struct alignas(8) Output {
    char text[7];
    uint8_t size;
};
template <bool Escape, bool Clean>
constexpr std::array<Output, 256> kOutput = [] {
    std::array<Output, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = {{static_cast<char>(c)}, static_cast<uint8_t>(Clean && needsLook(c) ? 0 : 1)};
    if (Escape) {
        t['&'] = {"&amp;", 5};
        t['\''] = {"&apos;", 6};
        t['"'] = {"&quot;", 6};
        t['<'] = {"&lt;", 4};
        t['>'] = {"&gt;", 4};
    }
    return t;
}();

// One pass over s, written through a pointer into out, which is sized for s as it is and grown only
// when entities and replacements outgrow that. Blocks of sixteen plain bytes (the bulk of every
// value) are copied at once; a block with something to change goes byte by byte, by table.
template <bool Escape, bool Clean> void appendText(std::string& out, std::string_view s) {
    constexpr size_t kBlock = 16;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* const end = p + s.size();
    size_t written = out.size();
    char* o = nullptr;
    char* limit = nullptr;
    // Keeps room for the rest of s as it is plus extra bytes; plain bytes never need more.
    auto room = [&](size_t extra) {
        const size_t rest = static_cast<size_t>(end - p);
        if (o && static_cast<size_t>(limit - o) >= rest + extra) return;
        if (o) written = static_cast<size_t>(o - out.data());
        out.resize(written + rest + rest / 4 + extra + 16);
        o = out.data() + written;
        limit = out.data() + out.size();
    };
    room(0);
    while (p < end) {
#ifdef __SSE2__
        while (static_cast<size_t>(end - p) >= kBlock) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i hit = _mm_setzero_si128();
            // Signed: bytes 0x80..0xFF count as negative, so this also finds every multi-byte
            // sequence. Tab, line feed and carriage return are found too (and copied below).
            if constexpr (Clean) hit = _mm_cmplt_epi8(b, _mm_set1_epi8(0x20));
            if constexpr (Escape) {
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('&')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('\'')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('"')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('<')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('>')));
            }
            if (_mm_movemask_epi8(hit) != 0) break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), b);
            p += kBlock;
            o += kBlock;
        }
#endif
        // Each byte of the block writes eight bytes and keeps at most six of them.
        room(kBlock * 5 + 8);
        const unsigned char* const stop = p + std::min(kBlock, static_cast<size_t>(end - p));
        while (p < stop) {
            const unsigned char c = *p;
            const Output& e = kOutput<Escape, Clean>[c];
            if (e.size != 0) {
                std::memcpy(o, &e, 8);
                o += e.size;
                ++p;
            } else if (c < 0x80) {
                ++p; // a control character goes
            } else if (c >= 0xC2 && c < 0xE0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
                // Two bytes: U+0080..U+07FF, always allowed.
                std::memcpy(o, p, 2);
                o += 2;
                p += 2;
            } else {
                char32_t cp = 0;
                const int len = decodeUtf8(p, end, cp);
                if (len == 0) {
                    std::memcpy(o, kReplacement.data(), 3);
                    o += 3;
                    ++p;
                } else if (allowedInXml(cp)) {
                    std::memcpy(o, p, static_cast<size_t>(len));
                    o += len;
                    p += len;
                } else {
                    p += len;
                }
            }
        }
    }
    out.resize(static_cast<size_t>(o - out.data()));
}

// The next piece of s[i..] that xmlChars keeps, as written (one character, or U+FFFD for a malformed
// byte); i moves past it. Empty at the end.
std::string_view nextKept(std::string_view s, size_t& i) {
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    while (i < s.size()) {
        char32_t cp = 0;
        const int len = decodeUtf8(b + i, b + s.size(), cp);
        if (len == 0) {
            ++i;
            return kReplacement;
        }
        const size_t at = i;
        i += static_cast<size_t>(len);
        if (allowedInXml(cp)) return s.substr(at, static_cast<size_t>(len));
    }
    return {};
}

// Appends the sections of a clean s, split at every "]]>".
void appendSections(std::string& out, std::string_view s) {
    out += "<![CDATA[";
    size_t from = 0;
    for (size_t at = s.find("]]>"); at != std::string_view::npos; at = s.find("]]>", from)) {
        // The first section ends after "]]", the next one starts with ">".
        out.append(s.substr(from, at + 2 - from));
        out += "]]><![CDATA[";
        from = at + 2;
    }
    out.append(s.substr(from));
    out += "]]>";
}

} // namespace

void appendXmlChars(std::string& out, std::string_view s) {
    appendText<false, true>(out, s);
}

void appendEscaped(std::string& out, std::string_view s) {
    appendText<true, true>(out, s);
}

void appendEntities(std::string& out, std::string_view s) {
    appendText<true, false>(out, s);
}

std::string xmlChars(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    appendXmlChars(out, s);
    return out;
}

std::string escaped(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    appendEscaped(out, s);
    return out;
}

bool hasXmlText(std::string_view s) {
    size_t i = 0;
    return !nextKept(s, i).empty();
}

bool xmlTextIs(std::string_view s, std::string_view v) {
    size_t i = 0, matched = 0;
    for (std::string_view piece = nextKept(s, i); !piece.empty(); piece = nextKept(s, i)) {
        if (v.substr(matched, piece.size()) != piece) return false;
        matched += piece.size();
    }
    return matched == v.size();
}

std::string cdata(std::string_view s) {
    std::string out;
    appendSections(out, s);
    return out;
}

void appendCdata(std::string& out, std::string_view s) {
    // Cleaned straight into out; only a text that turns out to hold "]]>" is taken back and split.
    const size_t open = out.size();
    out += "<![CDATA[";
    const size_t start = out.size();
    appendXmlChars(out, s);
    if (out.find("]]>", start) == std::string::npos) {
        out += "]]>";
        return;
    }
    const std::string clean = out.substr(start);
    out.resize(open);
    appendSections(out, clean);
}

Line::Line(std::string& out, int indent, std::string_view name) : out_(out), name_(name) {
    out_.append(static_cast<size_t>(indent), ' ');
    out_ += '<';
    out_ += name;
}

Line& Line::attr(std::string_view name, std::string_view value) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    appendEscaped(out_, value);
    out_ += '"';
    return *this;
}

Line& Line::raw(std::string_view piece) {
    out_ += piece;
    return *this;
}

void Line::end(std::string_view content) {
    out_ += '>';
    appendEscaped(out_, content);
    close();
}

void Line::endCdata(std::string_view content) {
    out_ += '>';
    appendCdata(out_, content);
    close();
}

void Line::close() {
    out_ += "</";
    out_ += name_;
    out_ += ">\n";
}

void element(std::string& out, int indent, std::string_view name, std::string_view content) {
    Line(out, indent, name).end(content);
}

} // namespace tabrix::booklines
