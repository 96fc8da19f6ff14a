#include "book/ReaderText.h"

#include "book/xmlparser.h"
#include "resources/FileKind.h"
#include "text/Utf.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tabrix::reader {

namespace {

// The length of the reference at the start of rest (which starts with "&") and its character; 0 when
// rest starts with no reference of the five.
size_t reference(std::string_view rest, char& value) {
    if (rest.size() < 4) return 0;
    switch (rest[1]) {
    case 'l':
    case 'g':
        if (rest[2] == 't' && rest[3] == ';') {
            value = rest[1] == 'l' ? '<' : '>';
            return 4;
        }
        return 0;
    case 'a':
        if (rest.starts_with("&amp;")) {
            value = '&';
            return 5;
        }
        if (rest.starts_with("&apos;")) {
            value = '\'';
            return 6;
        }
        return 0;
    case 'q':
        if (rest.starts_with("&quot;")) {
            value = '"';
            return 6;
        }
        return 0;
    default:
        return 0;
    }
}

// The position of the next "&" in p[0..n), n when there is none. Between the references of an
// escaped text the gaps are short: an inline scan beats a library call per reference.
size_t nextAmpersand(const char* p, size_t n) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i amp = _mm_set1_epi8('&');
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, amp));
        if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    for (; i < n; ++i)
        if (p[i] == '&') return i;
    return n;
}

} // namespace

// One pass gives the same result as the five replacements in sequence: every pattern starts with the
// only "&" it contains and is replaced by a character other than "&", so no replacement can create,
// hide or overlap another match.
void unescapeInPlace(std::string& s) {
    char* const base = s.data();
    const size_t n = s.size();
    const void* hit = std::memchr(base, '&', n);
    if (hit == nullptr) return;
    size_t i = static_cast<size_t>(static_cast<const char*>(hit) - base);
    size_t out = i;
    while (i < n) {
        // base[i] is "&": decode it, then move the run up to the next "&" down in one go.
        char value = '&';
        const size_t len = reference(std::string_view(base + i, n - i), value);
        base[out++] = value;
        i += len > 0 ? len : 1;
        const size_t j = i + nextAmpersand(base + i, n - i);
        if (out != i) std::memmove(base + out, base + i, j - i);
        out += j - i;
        i = j;
    }
    s.resize(out);
}

std::string unescaped(std::string_view s) {
    std::string out(s);
    unescapeInPlace(out);
    return out;
}

bool namesMediaFile(std::string_view text) {
    // No extension of the media masks is longer than 7 bytes (".jpeg;*" is the longest piece of a mask
    // with one dot), so only the tail can hold one; looking there spares a scan of long texts.
    const size_t from = text.size() > 8 ? text.size() - 8 : 0;
    const size_t dot = text.substr(from).rfind('.');
    if (dot == std::string_view::npos) return false;
    return IsMediaFile(text.substr(from + dot));
}

bool hasChild(const xml::TXMLNode& e) {
    return e.ChildCount() > 0;
}

std::string_view rawText(const xml::TXMLNode& e) {
    const xml::TXMLNode* c = e.Child(0);
    if (c == nullptr || c->Kind() != xml::NodeKind::Text) return {};
    return c->Value();
}

bool startsWithCData(const xml::TXMLNode& e) {
    const xml::TXMLNode* c = e.Child(0);
    return c != nullptr && c->Kind() == xml::NodeKind::CData;
}

std::string cdataOrText(const xml::TXMLNode& e, bool unescapeRaw) {
    if (!startsWithCData(e)) {
        std::string out(rawText(e));
        if (unescapeRaw) unescapeInPlace(out);
        return out;
    }
    std::string out = e.Child(0)->Name();
    for (int i = 1; i < e.ChildCount(); ++i) {
        const xml::TXMLNode* c = e.Child(i);
        if (c->Kind() != xml::NodeKind::CData) break;
        out += c->Name();
    }
    return out;
}

void cdataOrTextWide(const xml::TXMLNode& e, bool unescapeRaw, std::u16string& out) {
    // The usual case, one CDATA section or a raw text without references, converts straight from the
    // parsed node without an intermediate copy.
    const bool cdata = startsWithCData(e);
    if (cdata && (e.ChildCount() == 1 || e.Child(1)->Kind() != xml::NodeKind::CData)) {
        utf8ToUtf16Into(out, e.Child(0)->Name());
        return;
    }
    if (!cdata) {
        const std::string_view raw = rawText(e);
        if (!unescapeRaw || raw.find('&') == std::string_view::npos) {
            utf8ToUtf16Into(out, raw);
            return;
        }
    }
    utf8ToUtf16Into(out, cdataOrText(e, unescapeRaw));
}

} // namespace tabrix::reader
