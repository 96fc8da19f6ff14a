#pragma once
// Text conversions of the player data. The player reads the book object and the page properties as
// JSON; the conversions below keep the texts the player has always received, and jsonSafe makes
// whatever remains valid JSON string content.

#include <string>
#include <string_view>

namespace tabrix::publish {

inline constexpr std::string_view SEP = "||";

// A slot's working copy: "\" -> "/", quote -> backslash-quote, "'" -> "&#39;", tab -> four spaces.
std::string escapeSlot(std::string_view s);
// A wide text's working copy (already UTF-8): "\" -> "/", "'" -> "&#39;", tab -> four spaces.
std::string escapeWideText(std::string_view s);
// A page text as a value: line feed -> "</br>", carriage return removed, quote escaped, tab -> spaces.
std::string JText(std::string_view s);
// A book setting as a value: "\" -> "/", quote escaped, "'" -> "&#39;", tab -> four spaces.
std::string JText2(std::string_view s);
// Line feed -> "</br>", carriage return removed.
std::string Br(std::string_view s);
// Every "||" removed.
std::string Clean(std::string_view s);

// The inside of a JSON string for any text the player expects verbatim: backslash and quote escaped.
std::string jsonRaw(std::string_view s);

// Makes text meant as the inside of a JSON string valid and safe inside an HTML script element:
// escape pairs already made (\" \\ \/) are kept, a lone backslash or quote is escaped, control
// characters become JSON escapes, "</" becomes "<\/", "<!--" becomes "\u003C!--", U+2028 / U+2029
// are escaped and malformed UTF-8 becomes U+FFFD.
std::string jsonSafe(std::string_view s);

// A media reference as the player names it. Export mode: web addresses unchanged; otherwise the
// sanitised file name, behind folder + "/" when folder is set. Preview mode: "\" -> "/".
std::string MediaRef(std::string_view reference, bool exportMode, std::string_view folder);

// Plain text for an HTML page: & < > " ' as character references.
std::string htmlEscape(std::string_view s);

} // namespace tabrix::publish
