/*
 * Maps typed addresses to the resource files they name and rewrites them for the published book.
 * fileOf rejects anything that reads as a web address, a scheme, an anchor, inline HTML or a page
 * number. It resolves the rest against the book folder and accepts only an existing regular file
 * directly inside the resources folder. published gives such a file its exported reference, keeps
 * the query or fragment and records the file in named_; publishedHtml scans tags and sends each
 * href and src value through published.
 */
#include "publish/ResourceAddresses.h"

#include "publish/SanitizeFileName.h"
#include "util/Paths.h"

#include <filesystem>

namespace tabrix::publish {

namespace fs = std::filesystem;

namespace {

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// "mailto:", "https:", "javascript:": a scheme is letters, digits, "+", "-" and "." after a letter.
bool hasScheme(std::string_view a) {
    // The scan stops at the first character a scheme cannot hold: "mailto:x" reaches ':' and is
    // true, "img/a.png" meets '/' first and is false.
    if (a.empty() || !isAsciiLetter(a[0])) return false;
    for (char c : a.substr(1)) {
        if (c == ':') return true;
        if (!isAsciiLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

// A page target of the player's links: "3", "+1", "-2".
bool isPageNumber(std::string_view a) {
    // A lone sign is no page number: "+" leaves an empty view, which fails the check.
    if (!a.empty() && (a[0] == '+' || a[0] == '-')) a.remove_prefix(1);
    return !a.empty() && a.find_first_not_of("0123456789") == std::string_view::npos;
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percentDecoded(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A '%' is decoded only with two hex digits after it: "a%20b" gives "a b", while "%zz" and
        // a trailing "%2" stay as typed.
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Where the address's own query or fragment starts (its length when it has none).
size_t suffixStart(std::string_view a) {
    const size_t q = a.find_first_of("?#");
    return q == std::string_view::npos ? a.size() : q;
}

// A value written back between the quotes it was read from.
std::string quotedFor(char quote, std::string_view value) {
    if (quote == '"') return replaceAll(value, "\"", "&quot;");
    if (quote == '\'') return replaceAll(value, "'", "&#39;");
    return std::string(value);
}

} // namespace

ResourceAddresses::ResourceAddresses(std::string bookFolder, std::string resourceFolder)
    : bookFolder_(std::move(bookFolder)), resourceFolder_(std::move(resourceFolder)) {}

std::string ResourceAddresses::fileOf(std::string_view address) const {
    const std::string_view a = trimmed(address);
    if (a.empty() || resourceFolder_.empty() || a[0] == '<' || a[0] == '#' || startsWith(a, "//") ||
        startsWith(asciiLower(a.substr(0, 4)), "www.") || hasScheme(a) || isPageNumber(a))
        return {};
    // Only the part before '?' or '#' names the file, with backslashes turned to slashes before
    // decoding: "recursos\a%20b.png?x" becomes "recursos/a b.png".
    const std::string path = percentDecoded(replaceAll(a.substr(0, suffixStart(a)), "\\", "/"));
    if (path.empty() || path.back() == '/') return {};
    std::error_code ec;
    fs::path file = path[0] == '/' ? fs::path(path) : fs::path(bookFolder_) / path;
    file = fs::absolute(file, ec).lexically_normal();
    if (ec || !fs::is_regular_file(file, ec)) return {};
    // equivalent compares the real folders, so a file in a subfolder of the resources folder is
    // refused, and a resources folder that does not exist sets ec and refuses every address.
    if (!fs::equivalent(file.parent_path(), fs::path(resourceFolder_), ec) || ec) return {};
    return file.string();
}

std::string ResourceAddresses::published(std::string_view address, bool exportMode, std::string_view folder) {
    const std::string file = fileOf(address);
    if (file.empty()) return std::string(address);
    named_.insert(file);
    const std::string_view a = trimmed(address);
    // Cut from the trimmed address, the same text whose suffix fileOf left aside.
    const std::string_view suffix = a.substr(suffixStart(a));
    std::string out;
    // In export mode with folder "media", "recursos/a.html#top" becomes "media/", the exportedName
    // of the file and "#top"; in preview the file's full path takes the reference's place.
    if (!exportMode)
        out = file;
    else if (folder.empty())
        out = exportedName(file);
    else
        out = std::string(folder) + "/" + exportedName(file);
    return out.append(suffix);
}

std::string ResourceAddresses::publishedHtml(std::string_view html, bool exportMode,
                                             std::string_view folder) {
    std::string out;
    out.reserve(html.size());
    size_t i = 0;
    while (i < html.size()) {
        const size_t lt = html.find('<', i);
        // A '<' not followed by a letter starts no tag: the text up to and including it is copied
        // and the scan goes on after it.
        if (lt == std::string_view::npos || lt + 1 >= html.size() || !isAsciiLetter(html[lt + 1])) {
            const size_t end = lt == std::string_view::npos ? html.size() : lt + 1;
            out.append(html.substr(i, end - i));
            i = end;
            continue;
        }
        // Inside a tag: its name, then attributes up to ">", quoted values read whole.
        size_t p = lt + 1;
        while (p < html.size() && html[p] != '>' && html[p] != ' ' && html[p] != '\t' && html[p] != '\n' &&
               html[p] != '\r' && html[p] != '/')
            ++p;
        out.append(html.substr(i, p - i));
        i = p;
        while (i < html.size() && html[i] != '>') {
            const char c = html[i];
            // Spaces, quotes, '/' and other non-letters between attributes are copied one at a
            // time.
            if (!isAsciiLetter(c)) {
                out += c;
                ++i;
                continue;
            }
            size_t n = i;
            while (n < html.size() && (isAsciiLetter(html[n]) || html[n] == '-' || html[n] == ':'))
                ++n;
            const std::string name = asciiLower(html.substr(i, n - i));
            size_t v = n;
            while (v < html.size() && html[v] == ' ')
                ++v;
            // An attribute with no '=' is copied by name only, and the scan resumes after it.
            if (v >= html.size() || html[v] != '=') {
                out.append(html.substr(i, n - i));
                i = n;
                continue;
            }
            ++v;
            while (v < html.size() && html[v] == ' ')
                ++v;
            const char quote = v < html.size() && (html[v] == '"' || html[v] == '\'') ? html[v] : '\0';
            const size_t start = quote ? v + 1 : v;
            // An unquoted value ends at whitespace or '>'; a quote that is never closed runs the
            // value to the end of the text.
            size_t end = quote ? html.find(quote, start) : html.find_first_of(" \t\r\n>", start);
            if (end == std::string_view::npos) end = html.size();
            const std::string_view value = html.substr(start, end - start);
            out.append(html.substr(i, start - i));
            if (name == "href" || name == "src") {
                const std::string moved = published(value, exportMode, folder);
                // A rewritten value is escaped for the quote it sits in; an unchanged one is
                // copied exactly as it was.
                out += moved == value ? std::string(value) : quotedFor(quote, moved);
            } else {
                out.append(value);
            }
            i = end;
            // The closing quote is copied and skipped; the '>' ending the tag is left for the
            // outer loop, which copies it with the text after it.
            if (quote && i < html.size()) out += html[i++];
        }
    }
    return out;
}

} // namespace tabrix::publish
