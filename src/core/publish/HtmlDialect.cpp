#include "publish/HtmlDialect.h"

#include "util/Paths.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tabrix::publish {

namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

template <size_t N> bool among(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Elements dropped with everything up to their end tag: their content is script, style, raw text
// that would swallow the page, or a document of its own.
constexpr std::array<std::string_view, 14> kDropWithContent{
    "script", "style", "iframe", "noscript", "template", "textarea", "title",
    "xmp",    "svg",   "math",   "noembed",  "noframes", "object",   "applet"};
// Elements dropped, their content kept: they act on the whole page or belong to its frame.
constexpr std::array<std::string_view, 17> kDropTag{
    "embed", "link",    "meta", "base",  "form",     "input",     "html",   "head",  "body",
    "main",  "section", "nav",  "frame", "frameset", "plaintext", "select", "option"};
// Elements without content or end tag.
constexpr std::array<std::string_view, 10> kVoid{"br",   "img",    "hr",    "wbr",   "col",
                                                 "area", "source", "track", "param", "keygen"};

// An attribute value as the browser reads it, as far as an address scheme goes: numeric character
// references and "&colon;" decoded, blanks and control characters (which the browser skips in a
// scheme) left out, letters in lower case.
std::string schemeView(std::string_view value) {
    std::string v;
    for (size_t i = 0; i < value.size(); ++i) {
        unsigned long code = static_cast<unsigned char>(value[i]);
        if (value[i] == '&') {
            const size_t semi = value.find(';', i);
            const std::string ref = semi == std::string_view::npos
                                        ? std::string()
                                        : asciiLower(value.substr(i + 1, semi - i - 1));
            if (ref == "colon") {
                code = ':';
                i = semi;
            } else if (ref == "tab" || ref == "newline") {
                i = semi;
                continue;
            } else if (ref.size() > 1 && ref[0] == '#') {
                const bool hex = ref[1] == 'x';
                const std::string digits = ref.substr(hex ? 2 : 1);
                if (!digits.empty() && digits.size() < 8 &&
                    digits.find_first_not_of(hex ? "0123456789abcdef" : "0123456789") == std::string::npos) {
                    code = std::stoul(digits, nullptr, hex ? 16 : 10);
                    i = semi;
                }
            }
        }
        if (code <= 32) continue;
        if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
        v += code < 128 ? static_cast<char>(code) : '?';
    }
    return v;
}

// A value that the browser would run or that would load a document: script and data addresses,
// except the player's own page links ("javascript:;" and "javascript:KIB.salto(...)").
bool activeAddress(std::string_view value) {
    const std::string v = schemeView(value);
    const bool script = v.rfind("javascript:", 0) == 0 || v.rfind("vbscript:", 0) == 0;
    if (script)
        return !(v == "javascript:" || v == "javascript:;" || v.rfind("javascript:kib.salto(", 0) == 0);
    return v.rfind("data:", 0) == 0 && v.rfind("data:image/", 0) != 0;
}

struct Tag {
    bool end = false;
    std::string name;       // lower case
    std::string attributes; // filtered, each as ` name="value"`
    size_t next = 0;        // just after the tag's ">"
};

// Reads the tag at html[i] == '<'; false when no tag starts there or it never ends.
bool readTag(std::string_view html, size_t i, Tag& tag) {
    size_t p = i + 1;
    if (p < html.size() && html[p] == '/') {
        tag.end = true;
        ++p;
    }
    if (p >= html.size() || !isLetter(html[p])) return false;
    const size_t nameStart = p;
    while (p < html.size() && !isSpace(html[p]) && html[p] != '/' && html[p] != '>')
        ++p;
    tag.name = asciiLower(html.substr(nameStart, p - nameStart));
    while (p < html.size()) {
        while (p < html.size() && (isSpace(html[p]) || html[p] == '/'))
            ++p;
        if (p >= html.size()) return false;
        if (html[p] == '>') {
            tag.next = p + 1;
            return true;
        }
        const size_t a = p;
        while (p < html.size() && !isSpace(html[p]) && html[p] != '/' && html[p] != '>' && html[p] != '=')
            ++p;
        std::string name = asciiLower(html.substr(a, p - a));
        while (p < html.size() && isSpace(html[p]))
            ++p;
        std::string value;
        bool hasValue = false;
        if (p < html.size() && html[p] == '=') {
            hasValue = true;
            ++p;
            while (p < html.size() && isSpace(html[p]))
                ++p;
            if (p < html.size() && (html[p] == '"' || html[p] == '\'')) {
                const char q = html[p];
                const size_t close = html.find(q, p + 1);
                if (close == std::string_view::npos) return false;
                value = html.substr(p + 1, close - p - 1);
                p = close + 1;
            } else {
                const size_t v = p;
                while (p < html.size() && !isSpace(html[p]) && html[p] != '>')
                    ++p;
                value = html.substr(v, p - v);
            }
        }
        const bool valid =
            !name.empty() && isLetter(name[0]) && name.find_first_of("\"'<") == std::string::npos;
        // Names and identifiers would shadow the player's own elements and globals.
        if (!valid || name.rfind("on", 0) == 0 || name == "srcdoc" || name == "formaction" || name == "id" ||
            name == "name")
            continue;
        if ((name == "href" || name == "src" || name == "action" || name == "xlink:href" ||
             name == "background" || name == "poster" || name == "data") &&
            activeAddress(value))
            continue;
        if (name == "style" && (asciiLower(value).find("expression(") != std::string::npos ||
                                asciiLower(value).find("javascript:") != std::string::npos))
            continue;
        tag.attributes += " " + name;
        if (hasValue)
            tag.attributes += "=\"" + replaceAll(replaceAll(value, "\"", "&quot;"), "<", "&lt;") + "\"";
    }
    return false;
}

} // namespace

std::string cleanDialect(std::string_view html) {
    std::string out;
    out.reserve(html.size() + 16);
    std::vector<std::string> open;
    size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c != '<') {
            out += c;
            ++i;
            continue;
        }
        if (html.substr(i, 4) == "<!--") {
            const size_t e = html.find("-->", i + 4);
            i = e == std::string_view::npos ? html.size() : e + 3;
            continue;
        }
        Tag tag;
        if (!readTag(html, i, tag)) {
            out += "&lt;";
            ++i;
            continue;
        }
        i = tag.next;
        if (!tag.end && among(kDropWithContent, tag.name)) {
            // Up to the matching end tag, whatever it holds; to the end when there is none.
            const std::string lower = asciiLower(html.substr(i));
            const size_t e = lower.find("</" + tag.name);
            if (e == std::string::npos) break;
            const size_t gt = lower.find('>', e);
            i = gt == std::string::npos ? html.size() : i + gt + 1;
            continue;
        }
        if (among(kDropTag, tag.name) || among(kDropWithContent, tag.name)) continue;
        if (among(kVoid, tag.name)) {
            // "</br>" is how the book writes a line break; other void end tags mean nothing.
            if (!tag.end)
                out += "<" + tag.name + tag.attributes + ">";
            else if (tag.name == "br")
                out += "<br>";
            continue;
        }
        if (!tag.end) {
            out += "<" + tag.name + tag.attributes + ">";
            open.push_back(tag.name);
            continue;
        }
        // An end tag closes its element and whatever opened inside it; one that closes nothing
        // opened by this text is dropped, so the page around the text stays as it was.
        const auto it = std::find(open.rbegin(), open.rend(), tag.name);
        if (it == open.rend()) continue;
        const size_t keep = static_cast<size_t>(open.rend() - it) - 1;
        while (open.size() > keep) {
            out += "</" + open.back() + ">";
            open.pop_back();
        }
    }
    while (!open.empty()) {
        out += "</" + open.back() + ">";
        open.pop_back();
    }
    return out;
}

} // namespace tabrix::publish
