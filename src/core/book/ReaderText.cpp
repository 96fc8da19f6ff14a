#include "book/ReaderText.h"

#include "book/xmlparser.h"
#include "text/Utf.h"

namespace tabrix::reader {

namespace {

struct Reference {
    std::string_view text;
    char value;
};
constexpr Reference kReferences[] = {
    {"&apos;", '\''}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'},
};

} // namespace

// One pass gives the same result as the five replacements in sequence: every pattern starts with the
// only "&" it contains and is replaced by a character other than "&", so no replacement can create,
// hide or overlap another match.
void unescapeInPlace(std::string& s) {
    size_t i = s.find('&');
    if (i == std::string::npos) return;
    const size_t n = s.size();
    size_t out = i;
    while (i < n) {
        if (s[i] == '&') {
            const std::string_view rest(s.data() + i, n - i);
            bool matched = false;
            for (const Reference& r : kReferences) {
                if (rest.starts_with(r.text)) {
                    s[out++] = r.value;
                    i += r.text.size();
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        s[out++] = s[i++];
    }
    s.resize(out);
}

std::string unescaped(std::string_view s) {
    std::string out(s);
    unescapeInPlace(out);
    return out;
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

std::u16string cdataOrTextWide(const xml::TXMLNode& e, bool unescapeRaw) {
    // The usual case, one CDATA section or a raw text without references, converts straight from the
    // parsed node without an intermediate copy.
    const bool cdata = startsWithCData(e);
    if (cdata && (e.ChildCount() == 1 || e.Child(1)->Kind() != xml::NodeKind::CData))
        return utf8ToUtf16(e.Child(0)->Name());
    if (!cdata) {
        const std::string_view raw = rawText(e);
        if (!unescapeRaw || raw.find('&') == std::string_view::npos) return utf8ToUtf16(raw);
    }
    return utf8ToUtf16(cdataOrText(e, unescapeRaw));
}

} // namespace tabrix::reader
