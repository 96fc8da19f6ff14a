#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// UTF-8 to UTF-16. Malformed bytes become U+FFFD.
std::u16string utf8ToUtf16(std::string_view s);
// The same into out, reusing its storage.
void utf8ToUtf16Into(std::u16string& out, std::string_view s);
// UTF-16 to UTF-8. An unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view s);
// The same appended to out.
void utf16ToUtf8Append(std::string& out, std::u16string_view s);
// The number of bytes utf16ToUtf8 makes of `s`.
size_t utf8Length(std::u16string_view s);
// Each byte of an ISO-8859-1 text to its UTF-8 form.
std::string latin1ToUtf8(std::string_view s);
// Appends the UTF-8 bytes of one code point (U+FFFD for values outside Unicode or surrogates).
void appendUtf8(std::string& out, char32_t cp);

// The characters (code points) of a UTF-8 text, each as its bytes stand; joined again they give the
// text back byte for byte. A malformed byte that continues nothing counts as a character of its own.
std::vector<std::string> utf8Characters(std::string_view s);

} // namespace tabrix
