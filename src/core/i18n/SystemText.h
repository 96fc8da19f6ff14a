#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// True when s is well-formed UTF-8: no stray continuation bytes, no truncated or overlong sequences, no
// surrogates and nothing above U+10FFFF.
bool isValidUtf8(std::string_view s);

// Text of the system character set as UTF-8. Text that is already valid UTF-8 (the usual Linux case)
// comes back unchanged; anything else is taken as ISO-8859-1, the legacy set of the language files
// that teachers edit by hand, and converted byte by byte.
std::string systemTextToUtf8(std::string_view s);

// The lines of a text, as a text list reads them: LF, CRLF and a lone CR each end a line, and a line
// end at the very end of the text does not start another line ("" has no lines, "\n" has one empty
// line, "ENG\r\n" is the single line "ENG").
std::vector<std::string> splitTextLines(std::string_view text);

// The lines of a text file (see splitTextLines), with a leading UTF-8 byte order mark dropped; nullopt
// when the file cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

} // namespace tabrix
