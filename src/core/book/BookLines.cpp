#include "book/BookLines.h"

#include "text/Utf.h"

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

// What a byte asks of the writer: kEntity for the five escaped characters, kCheck for control
// characters and every byte of a multi-byte sequence (tab, line feed and carriage return pass).
constexpr uint8_t kEntity = 1, kCheck = 2;
constexpr std::array<uint8_t, 256> kByteKind = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c >= 0x80) t[c] = kCheck;
    for (unsigned char c : {'&', '\'', '"', '<', '>'})
        t[c] = kEntity;
    return t;
}();

// The entity of an escaped character, padded to eight bytes so that it is copied in one move.
struct Entity {
    char text[8];
    size_t size;
};
Entity entity(unsigned char c) {
    switch (c) {
    case '&':
        return {"&amp;", 5};
    case '\'':
        return {"&apos;", 6};
    case '"':
        return {"&quot;", 6};
    case '<':
        return {"&lt;", 4};
    default:
        return {"&gt;", 4};
    }
}

// One pass over s, written through a pointer into out, which is sized for s as it is and grown only
// when entities and replacements outgrow that. Plain bytes are copied sixteen at a time where they
// can be: the bulk of every value is plain text.
template <bool Escape, bool Clean> void appendText(std::string& out, std::string_view s) {
    constexpr uint8_t wanted = (Escape ? kEntity : 0) | (Clean ? kCheck : 0);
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
    for (;;) {
#ifdef __SSE2__
        while (end - p >= 16) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            __m128i hit = _mm_setzero_si128();
            // Signed: bytes 0x80..0xFF count as negative, so this also finds every multi-byte
            // sequence. Tab, line feed and carriage return are found too and copied below.
            if constexpr (Clean) hit = _mm_cmplt_epi8(b, _mm_set1_epi8(0x20));
            if constexpr (Escape) {
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('&')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('\'')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('"')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('<')));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi8(b, _mm_set1_epi8('>')));
            }
            // All sixteen are stored; only those before the first hit count.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), b);
            const int mask = _mm_movemask_epi8(hit);
            const int plain = mask == 0 ? 16 : __builtin_ctz(static_cast<unsigned>(mask));
            p += plain;
            o += plain;
            if (plain < 16) break;
        }
#endif
        while (p < end && !(kByteKind[*p] & wanted))
            *o++ = static_cast<char>(*p++);
        if (p == end) break;

        const unsigned char c = *p;
        const uint8_t kind = kByteKind[c] & wanted;
        if (kind == kEntity) {
            room(8);
            const Entity e = entity(c);
            std::memcpy(o, e.text, 8);
            o += e.size;
            ++p;
        } else if (kind == 0) {
            *o++ = static_cast<char>(*p++); // tab, line feed, carriage return
        } else if (c < 0x80) {
            ++p; // a control character goes
        } else if (c >= 0xC2 && c < 0xE0 && end - p >= 2 && (p[1] & 0xC0) == 0x80) {
            // Two bytes: U+0080..U+07FF, always allowed.
            o[0] = static_cast<char>(c);
            o[1] = static_cast<char>(p[1]);
            o += 2;
            p += 2;
        } else {
            char32_t cp = 0;
            const int len = decodeUtf8(p, end, cp);
            if (len == 0) {
                room(3);
                std::memcpy(o, kReplacement.data(), 3);
                o += 3;
                ++p;
            } else if (!allowedInXml(cp)) {
                p += len;
            } else {
                std::memcpy(o, p, static_cast<size_t>(len));
                o += len;
                p += len;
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
