/*
 * Converts text of the system character set to UTF-8. Text that passes the UTF-8 check is kept as
 * it is; any other text is converted from Latin-1. The file also splits text into lines, and
 * readTextLines chains reading a file, dropping a byte order mark and splitting the result.
 */
#include "i18n/SystemText.h"

#include "text/Utf.h"
#include "util/FileIO.h"

namespace tabrix {

bool isValidUtf8(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the number of continuation bytes and the payload bits it
        // contributes. Each continuation byte then adds six bits.
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        // For "é", C3 A9: C3 starts a two-byte sequence with cp = 0x03, and (0x03 << 6) | 0x29 =
        // 0xE9, which is at least 0x80 and is accepted. C0 80 gives cp = 0 below 0x80 and is
        // refused as overlong.
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
            minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
            minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
            minimum = 0x10000;
        } else {
            return false; // continuation byte without a lead, or 0xF8..0xFF
        }
        // The lead byte plus `extra` continuation bytes must fit in the text, so n - i must exceed
        // extra.
        if (n - i <= static_cast<size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

std::string systemTextToUtf8(std::string_view s) {
    // Latin-1 text whose bytes happen to form valid UTF-8 is returned unconverted.
    if (isValidUtf8(s)) return std::string(s);
    return latin1ToUtf8(s);
}

std::vector<std::string> splitTextLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            // CRLF is consumed as a single line end, so it does not produce an empty line between
            // the two bytes.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    // This keeps a final line that has no line end. When the text ends with a line end, start
    // equals the size and no empty line is added.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
    std::optional<std::string> data = readFile(path);
    if (!data) return std::nullopt;
    std::string_view text = *data;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return splitTextLines(text);
}

} // namespace tabrix
