#pragma once
// Conversions between the page-text dialect (a small HTML: font, paragraph and style tags, <br> breaks,
// links and images) and the plain forms in which the author edits it. All texts are UTF-8.
#include <string>
#include <string_view>

namespace tabrix {

// Plain text to the dialect: a text that nowhere says "size" is wrapped in a size-12 font tag; every
// line feed becomes "<br>".
std::string PlainTextToHtml(std::string_view text);

// Every "<br>" (exactly these four lower-case characters) becomes a line feed.
std::string HtmlBreaksToLines(std::string_view html);

// Bracket markup to tags: "[[" address "][" text "]]" becomes a link and "{{" file "}}" an image, each
// closed in the dialect's own way (two blanks before the ">" of a link, three before that of an image).
std::string MarkupToHtml(std::string_view text);

// The inverse of MarkupToHtml: only links and images closed as MarkupToHtml closes them become markup
// again; others stay HTML.
std::string HtmlToMarkup(std::string_view html);

} // namespace tabrix
