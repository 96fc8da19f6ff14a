#include "text/TextConversions.h"

#include "util/Paths.h"

#include <algorithm>
#include <functional>

namespace tabrix {

std::string PlainTextToHtml(std::string_view text) {
    std::string wrapped;
    if (text.find("size") == std::string_view::npos) {
        wrapped = "<font size=\"12\">";
        wrapped.append(text);
        wrapped += "</font>";
        text = wrapped;
    }
    return replaceAll(text, "\n", "<br>");
}

std::string HtmlBreaksToLines(std::string_view html) {
    return replaceAll(html, "<br>", "\n");
}

namespace {

// The five pieces of the bracket markup and their tag forms, in the order both directions replace them.
constexpr std::string_view kMarkup[][2] = {
    {"[[", "<a href=\""}, {"]]", "</a>"}, {"][", "\"  >"}, {"{{", "<img src=\""}, {"}}", "\"   >"},
};

} // namespace

std::string MarkupToHtml(std::string_view text) {
    std::string out(text);
    for (const auto& piece : kMarkup)
        if (out.find(piece[0]) != std::string::npos) out = replaceAll(out, piece[0], piece[1]);
    return out;
}

std::string HtmlToMarkup(std::string_view html) {
    std::string out(html);
    // Most texts have no links nor pictures: a tag form that is not there costs a search, not a copy of
    // the whole text.
    for (const auto& piece : kMarkup) {
        // The tag forms start with characters every formatted text is full of ('<' and '"'), where a
        // plain search stops at each; this one skips ahead by the pattern's length.
        const std::boyer_moore_horspool_searcher searcher(piece[1].begin(), piece[1].end());
        if (std::search(out.begin(), out.end(), searcher) != out.end())
            out = replaceAll(out, piece[1], piece[0]);
    }
    return out;
}

} // namespace tabrix
