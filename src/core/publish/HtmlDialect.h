#pragma once
// The formatted texts of a book (fonts, paragraphs, links, pictures) go into the published page as
// HTML, where the browser reads them before any script of the player runs. They are filtered here
// to what a text may hold: no script or other active content, no event attributes, no script
// addresses other than the player's own page links, no identifiers that could shadow the player's
// own, and no tag that could close or swallow the page around the text.

#include <string>
#include <string_view>

namespace tabrix::publish {

// The text with markup kept but filtered as above, every element it opens closed in order, and a
// "<" that starts no tag written as "&lt;".
std::string cleanDialect(std::string_view html);

} // namespace tabrix::publish
