#pragma once
// Formatted text as the visual editor's box holds it, without the box: a list of runs, each a piece of
// text with the attributes of all its characters. The rules between this and the page-text dialect live
// here; the GUI only maps runs to and from its rich text box.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

enum class Alignment : uint8_t { Left, Center, Right };

// The attributes of one character. A line feed carries the alignment of the paragraph it ends.
struct RunAttributes {
    std::string fontName = "Arial";
    int size = 12;       // points
    uint32_t colour = 0; // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Alignment alignment = Alignment::Left;

    bool operator==(const RunAttributes&) const = default;
};

struct TextRun {
    std::string text; // UTF-8; "\n" breaks lines
    RunAttributes attributes;

    bool operator==(const TextRun&) const = default;
};

// Runs in text order. Appending through appendRun keeps the list canonical: no empty run and no two
// neighbours with equal attributes, so two equal texts are equal lists.
using RichText = std::vector<TextRun>;

void appendRun(RichText& runs, std::string_view text, const RunAttributes& attributes);

// The text of all runs.
std::string plainText(const RichText& runs);

// Six upper-case hexadecimal digits RRGGBB.
std::string colourHex(uint32_t colour);

// The runs in the page-text dialect: a paragraph tag where the alignment changes, a full font tag where
// the font, size or colour changes, <i>, <b>, <u> where the style does, "<br>" for line feeds, and always
// "</font></p>" at the end. "<", ">" and "&" are written as entities so typed text is kept as typed.
// An empty text gives "".
std::string RichTextToHtml(const RichText& runs);

// The dialect read back into runs, starting from Arial 12 black, left aligned. Every line feed and
// "<br>" breaks the line, and so do the start and end of a P or DIV in the middle of a line; P, DIV and
// SPAN set the alignment, FONT the face, size and colour, B, I and U
// the style; links and images not in the dialect's own form come back as bracket markup; other tags are
// dropped. "&lt;", "&gt;", "&amp;", "&quot;", "&apos;", the common named entities and numeric ones are
// read as their characters; an unknown entity stays as written.
RichText HtmlToRichText(std::string_view html);

} // namespace tabrix
