/*
 * Converts texts for the player data. replaceChars makes a single pass with one switch per
 * character kind, and the exported wrappers differ only in which switches they turn on. jsonRaw
 * escapes text that must arrive verbatim. jsonSafe is the last pass over every value and keeps the
 * escape pairs that jsonRaw or replaceChars wrote. jsonSafe reads non-ASCII bytes through
 * utf8Length so that malformed sequences can be replaced. MediaRef names media files for export or
 * preview, and htmlEscape prepares plain text for HTML.
 */
#include "publish/JsonText.h"

#include "publish/SanitizeFileName.h"
#include "util/Paths.h"

namespace tabrix::publish {

namespace {

// The checks run in order, so each character gets at most one replacement. Backslashes become "/"
// before any quote escape is written, so escapeSlot turns a\" into a/\". The only backslash
// jsonSafe then sees is the one written here.
std::string replaceChars(std::string_view s, bool backslash, bool quote, bool apostrophe, bool tab, bool lf,
                         bool cr) {
    std::string out;
    out.reserve(s.size() + 8);
    for (char c : s) {
        if (backslash && c == '\\')
            out += '/';
        else if (quote && c == '"')
            out += "\\\"";
        else if (apostrophe && c == '\'')
            out += "&#39;";
        else if (tab && c == '\t')
            out += "    ";
        else if (lf && c == '\n')
            out += "</br>";
        else if (cr && c == '\r')
            continue;
        else
            out += c;
    }
    return out;
}

// Length of the well-formed UTF-8 sequence at s[i], 0 when malformed.
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t n;
    char32_t cp;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07;
    else
        return 0;
    // A sequence cut short at the end of the text counts as malformed.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return n;
}

} // namespace

std::string escapeSlot(std::string_view s) {
    return replaceChars(s, true, true, true, true, false, false);
}
std::string escapeWideText(std::string_view s) {
    return replaceChars(s, true, false, true, true, false, false);
}
std::string JText(std::string_view s) {
    // Keeps backslashes, unlike escapeSlot and JText2. "a\r\nb" becomes "a</br>b".
    return replaceChars(s, false, true, false, true, true, true);
}
std::string JText2(std::string_view s) {
    return replaceChars(s, true, true, true, true, false, false);
}
std::string Br(std::string_view s) {
    return replaceChars(s, false, false, false, false, true, true);
}
std::string Clean(std::string_view s) {
    return replaceAll(s, "||", "");
}

std::string jsonRaw(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

std::string jsonSafe(std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + 16);
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\\') {
            // A backslash followed by a quote, a backslash or a slash is taken as a pair and
            // copied. Any other backslash is doubled, so backslash-n becomes \\n rather than a
            // line feed.
            const char next = i + 1 < s.size() ? s[i + 1] : '\0';
            if (next == '"' || next == '\\' || next == '/') {
                out += '\\';
                out += next;
                i += 2;
            } else {
                out += "\\\\";
                ++i;
            }
        } else if (c == '"') {
            out += "\\\"";
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
            ++i;
        } else if (c == '<' && i + 1 < s.size() && s[i + 1] == '/') {
            // JSON reads "<\/" back as "</", but the browser does not see it as a closing script
            // tag.
            out += "<\\/";
            i += 2;
        } else if (c == '<' && s.substr(i, 4) == "<!--") {
            // In a script element "<!--" followed by "<script" makes the browser skip the closing
            // tag, and the rest of the page becomes part of the data.
            out += "\\u003C!--";
            i += 4;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            const size_t n = utf8Length(s, i);
            if (n == 0) {
                // Each bad byte is replaced separately, so two stray bytes give two U+FFFD.
                out += "\xEF\xBF\xBD";
                ++i;
            } else if (n == 3 && c == 0xE2 && static_cast<unsigned char>(s[i + 1]) == 0x80 &&
                       (static_cast<unsigned char>(s[i + 2]) == 0xA8 ||
                        static_cast<unsigned char>(s[i + 2]) == 0xA9)) {
                // Line and paragraph separators end a script line in older engines.
                out += static_cast<unsigned char>(s[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
                i += 3;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
        }
    }
    return out;
}

std::string MediaRef(std::string_view reference, bool exportMode, std::string_view folder) {
    if (reference.empty()) return {};
    if (!exportMode) return replaceAll(reference, "\\", "/");
    // In export mode, "http" anywhere in the reference keeps it verbatim. Otherwise the exported
    // name goes behind folder and "/", so folder "rec" gives rec/ followed by that name.
    if (reference.find("http") != std::string_view::npos) return std::string(reference);
    std::string name = exportedName(reference);
    if (folder.empty()) return name;
    std::string out(folder);
    out += '/';
    out += name;
    return out;
}

std::string htmlEscape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    // Each character is replaced once, so a single call never escapes its own "&amp;" again. a<'b
    // becomes a&lt;&#39;b.
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace tabrix::publish
