#include "book/BookFileKind.h"

#include <cstdio>
#include <memory>
#include <string_view>

namespace tabrix {

namespace {

// Skips blanks, a byte order mark, the XML declaration, processing instructions, comments and a
// document type, so that `text` starts at the first element.
std::string_view toFirstElement(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    for (;;) {
        const size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos) return {};
        text.remove_prefix(start);
        std::string_view close;
        if (text.substr(0, 2) == "<?")
            close = "?>";
        else if (text.substr(0, 4) == "<!--")
            close = "-->";
        else if (text.substr(0, 2) == "<!")
            close = ">";
        else
            return text;
        const size_t end = text.find(close);
        if (end == std::string_view::npos) return {};
        text.remove_prefix(end + close.size());
    }
}

} // namespace

bool isEditableBookFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return false;
    char buf[4096];
    const size_t n = std::fread(buf, 1, sizeof buf, f.get());
    std::string_view text = toFirstElement(std::string_view(buf, n));
    if (text.substr(0, 4) != "<kib") return false;
    if (text.size() > 4 && text[4] != ' ' && text[4] != '>' && text[4] != '/' && text[4] != '\t' &&
        text[4] != '\r' && text[4] != '\n')
        return false;
    const std::string_view tag = text.substr(0, text.find('>'));
    for (std::string_view quote : {"version=\"", "version='"}) {
        const size_t at = tag.find(quote);
        if (at == std::string_view::npos) continue;
        const std::string_view value = tag.substr(at + quote.size());
        return value.substr(0, value.find(quote.back())) != "4.1";
    }
    return true; // a book without a version is still somebody's book
}

} // namespace tabrix
