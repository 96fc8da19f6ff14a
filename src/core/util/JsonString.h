#pragma once
#include <string>
#include <string_view>

namespace tabrix {

// Appends s as a JSON string literal (quotes included): quote, backslash and control characters
// escaped, "</" written as "<\/" so the text can sit inside an HTML script element. s is UTF-8 and
// passes through unchanged otherwise.
void appendJsonString(std::string& out, std::string_view s);

} // namespace tabrix
