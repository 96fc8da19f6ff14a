#include "text/TextConversions.h"

#include "util/Paths.h"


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
    // One pass over the text, which is mostly tags, so full of the '<' and '"' that the tag forms start
    // with. The forms are tried in the order MarkupToHtml writes them, and a form wins over a later one
    // it overlaps: an image's closing quote that begins a link's closing belongs to the link.
    constexpr std::string_view kImage = kMarkup[3][1];
    constexpr std::string_view kLinkEnd = kMarkup[2][1];
    std::string out;
    size_t copied = 0;
    for (size_t i = 0; i < html.size(); ++i) {
        // Most '<' open a font or style tag and most '"' end a value: one more character tells.
        const char next = i + 1 < html.size() ? html[i + 1] : '\0';
        if (html[i] == '<' ? next != 'a' && next != '/' && next != 'i' : html[i] != '"' || next != ' ')
            continue;
        const std::string_view rest = html.substr(i);
        for (const auto& piece : kMarkup) {
            if (!rest.starts_with(piece[1])) continue;
            if (piece[1] == kImage && rest.substr(kImage.size() - 1).starts_with(kLinkEnd)) break;
            if (out.empty()) out.reserve(html.size());
            out.append(html.substr(copied, i - copied));
            out.append(piece[0]);
            i += piece[1].size() - 1;
            copied = i + 1;
            break;
        }
    }
    if (copied == 0) return std::string(html);
    out.append(html.substr(copied));
    return out;
}

} // namespace tabrix
