#include "text/RichText.h"

namespace tabrix {

void appendRun(RichText& runs, std::string_view text, const RunAttributes& attributes) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().attributes == attributes)
        runs.back().text.append(text);
    else
        runs.push_back({std::string(text), attributes});
}

std::string plainText(const RichText& runs) {
    std::string out;
    for (const TextRun& r : runs)
        out += r.text;
    return out;
}

std::string colourHex(uint32_t colour) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out(6, '0');
    for (int i = 5; i >= 0; --i, colour >>= 4)
        out[static_cast<size_t>(i)] = kDigits[colour & 0xF];
    return out;
}

namespace {

const char* alignmentWord(Alignment a) {
    switch (a) {
    case Alignment::Center:
        return "center";
    case Alignment::Right:
        return "right";
    case Alignment::Left:
        break;
    }
    return "left";
}

// Text of a character run or an attribute value, with the characters that would start markup written
// as entities.
void appendEscaped(std::string& out, std::string_view text, bool quote) {
    // Most characters stand as they are: they go in by stretches between the ones that do not.
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string_view escape;
        switch (c) {
        case '<':
            escape = "&lt;";
            break;
        case '>':
            escape = "&gt;";
            break;
        case '&':
            escape = "&amp;";
            break;
        case '\n':
            // A break tag inside a quoted value would end the tag that holds it.
            escape = quote ? "&#10;" : "<br>";
            break;
        case '"':
            if (quote) escape = "&quot;";
            break;
        default:
            break;
        }
        if (escape.empty()) continue;
        out.append(text.substr(from, i - from));
        out.append(escape);
        from = i + 1;
    }
    out.append(text.substr(from));
}

} // namespace

std::string RichTextToHtml(const RichText& runs) {
    // Every line feed is written, a last one too: the editing box holds no line feed of its own, so a
    // trailing empty line is the author's and comes back when the text is read again.
    size_t total = 0;
    for (const TextRun& r : runs)
        total += r.text.size();
    if (total == 0) return {};

    std::string out;
    out.reserve(total + total / 8 + 64);
    RunAttributes prev; // Arial 12 black, no style, left
    bool paragraphOpen = false, fontOpen = false, boldOpen = false, italicOpen = false, underlineOpen = false;
    for (const TextRun& run : runs) {
        const std::string_view text = run.text;
        if (text.empty()) continue;
        RunAttributes a = run.attributes;
        if (a.size > 1000) a.size = 12;
        if (a.alignment != prev.alignment) {
            if (paragraphOpen) out += "</p>";
            out += "<p align=\"";
            out += alignmentWord(a.alignment);
            out += "\">";
            paragraphOpen = true;
        }
        if (a.fontName != prev.fontName || a.size != prev.size || a.colour != prev.colour) {
            if (fontOpen) out += "</font>";
            out += "<font face=\"";
            appendEscaped(out, a.fontName, true);
            out += "\" size=\"";
            out += std::to_string(a.size);
            out += "\" color=\"#";
            out += colourHex(a.colour);
            out += "\">";
            fontOpen = true;
        }
        if (a.underline != prev.underline && !a.underline && underlineOpen) {
            out += "</u>";
            underlineOpen = false;
        }
        if (a.bold != prev.bold && !a.bold && boldOpen) {
            out += "</b>";
            boldOpen = false;
        }
        if (a.italic != prev.italic && !a.italic && italicOpen) {
            out += "</i>";
            italicOpen = false;
        }
        if (a.italic && !prev.italic) {
            out += "<i>";
            italicOpen = true;
        }
        if (a.bold && !prev.bold) {
            out += "<b>";
            boldOpen = true;
        }
        if (a.underline && !prev.underline) {
            out += "<u>";
            underlineOpen = true;
        }
        appendEscaped(out, text, false);
        prev = a;
    }
    if (italicOpen) out += "</i>";
    if (boldOpen) out += "</b>";
    if (underlineOpen) out += "</u>";
    out += "</font></p>";
    return out;
}

} // namespace tabrix
