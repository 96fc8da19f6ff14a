// The value pieces of the book file writer. They go through values in blocks of bytes, so every case
// is tried at every position of the value: a change that lands on a block boundary, a multi-byte
// sequence split by one, a value that ends inside a sequence.

#include "book/BookLines.h"
#include "book/BookWriter.h"
#include "text/Utf.h"

#include <gtest/gtest.h>

#include <string>

using namespace tabrix;
using namespace tabrix::booklines;

namespace {

// clean is the expected output of xmlChars for in, and escaped is the expected output of escaped.
struct Case {
    std::string in;
    std::string clean;   // xmlChars
    std::string escaped; // escaped
};

std::string repeated(std::string_view piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// Tab, line feed and carriage return survive, other control bytes below 0x20 are removed, and 0x7f
// is kept. Bad sequences give one replacement per byte, so a cut three-byte start gives two
// replacements, and ñ before a lone lead byte keeps the ñ.
const Case kCases[] = {
    {"plain", "plain", "plain"},
    {"&", "&", "&amp;"},
    {"'\"<>", "'\"<>", "&apos;&quot;&lt;&gt;"},
    {"&amp;", "&amp;", "&amp;amp;"},
    {"\t\n\r", "\t\n\r", "\t\n\r"},
    {"a\x01"
     "b\x1f"
     "c",
     "abc", "abc"},
    {"\x7f", "\x7f", "\x7f"},
    {"ñ€日本😀", "ñ€日本😀", "ñ€日本😀"},
    {"\xEF\xBF\xBE\xEF\xBF\xBF", "", ""},     // U+FFFE, U+FFFF
    {"\xC3", "\xEF\xBF\xBD", "\xEF\xBF\xBD"}, // cut short
    {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"\xFF<", "\xEF\xBF\xBD<", "\xEF\xBF\xBD&lt;"},
    {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // overlong
    {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // surrogate
    {"\xC3\xB1\xC3", "ñ\xEF\xBF\xBD", "ñ\xEF\xBF\xBD"},
    {repeated("&", 20), repeated("&", 20), repeated("&amp;", 20)}, // a block of entities only
    {repeated("ñ", 20), repeated("ñ", 20), repeated("ñ", 20)},
};

} // namespace

TEST(BookLines, ValuesAreCleanedAndEscapedAtEveryPosition) {
    for (const Case& c : kCases) {
        for (size_t before = 0; before <= 40; ++before) {
            // With 41 lead lengths and five tail lengths, each case is tried in 205 placements.
            for (size_t after : {0, 1, 15, 16, 17}) {
                const std::string pre(before, 'a'), post(after, 'z');
                const std::string in = pre + c.in + post;
                EXPECT_EQ(xmlChars(in), pre + c.clean + post) << c.in << " at " << before << "+" << after;
                EXPECT_EQ(escaped(in), pre + c.escaped + post) << c.in << " at " << before << "+" << after;
                // Appending keeps what out held.
                std::string out = "head";
                appendEscaped(out, in);
                EXPECT_EQ(out, "head" + pre + c.escaped + post);
            }
        }
    }
}

TEST(BookLines, EscapeTextReplacesOnlyTheFiveCharacters) {
    for (size_t before = 0; before <= 33; ++before) {
        const std::string pre(before, 'a');
        // EscapeText only replaces markup characters: the control byte and the 0xFF byte come out
        // unchanged, unlike with escaped.
        EXPECT_EQ(EscapeText(pre + "\x01\xFF<ñ&" + pre), pre + "\x01\xFF&lt;ñ&amp;" + pre) << before;
    }
}

TEST(BookLines, WhetherAValueIsSetLooksAtWhatTheFileWouldHold) {
    struct {
        std::string in;
        bool has;
        bool isOne;
    } cases[] = {
        {"", false, false},
        {"1", true, true},
        {"\x01", false, false},
        {"1\x01", true, true},
        {"\x02"
         "1",
         true, true},
        {"\xEF\xBF\xBE", false, false},
        {"\xEF\xBF\xBE"
         "1",
         true, true},
        {"11", true, false},
        {"\xC3", true, false},
        {"10", true, false},
        {" 1", true, false},
        {"ñ", true, false},
    };
    // has is true when xmlChars leaves anything at all. isOne is true when the cleaned value
    // equals "1", as with "\x02" "1". A lone "\xC3" counts as set, because it becomes a
    // replacement rather than being removed.
    for (const auto& c : cases) {
        EXPECT_EQ(hasXmlText(c.in), c.has) << c.in;
        EXPECT_EQ(xmlTextIs(c.in, "1"), c.isOne) << c.in;
        // Every value must match its own cleaned form.
        EXPECT_EQ(xmlTextIs(c.in, xmlChars(c.in)), true) << c.in;
    }
    EXPECT_TRUE(xmlTextIs("\x01", ""));
    EXPECT_TRUE(xmlTextIs("\xC3", "\xEF\xBF\xBD"));
    EXPECT_FALSE(xmlTextIs("1", "12"));
}

TEST(BookLines, CdataIsSplitOnlyWhereTheCleanTextEndsASection) {
    struct {
        std::string in;
        std::string section;
    } cases[] = {
        {"a<b>&c", "<![CDATA[a<b>&c]]>"},
        {"]]>", "<![CDATA[]]]]><![CDATA[>]]>"},
        {"]]\x01>", "<![CDATA[]]]]><![CDATA[>]]>"}, // the removed character joins the two halves
        {"]] >", "<![CDATA[]] >]]>"},
        {"\xC3]]>]]>", "<![CDATA[\xEF\xBF\xBD]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
    };
    for (const auto& c : cases) {
        for (size_t before = 0; before <= 20; ++before) {
            const std::string pre(before, 'a');
            std::string out = "<x>";
            appendCdata(out, pre + c.in);
            std::string expected = c.section;
            // Offset 9 is the length of "<![CDATA[", so the padding goes right after the first
            // opener.
            expected.insert(9, pre);
            EXPECT_EQ(out, "<x>" + expected) << c.in << " at " << before;
        }
    }
}

TEST(BookLines, LinesAreWrittenAsTheyAreBuilt) {
    std::string out;
    // The indent count gives leading spaces, attr escapes the value, raw is copied as given, and
    // end escapes the content and closes the tag.
    Line(out, 4, "a").attr("x", "1 & 2").raw(" ").end("<v>");
    Line(out, 2, "b").endCdata("c]]>d");
    element(out, 0, "c", "'");
    EXPECT_EQ(out, "    <a x=\"1 &amp; 2\" >&lt;v&gt;</a>\n"
                   "  <b><![CDATA[c]]]]><![CDATA[>d]]></b>\n"
                   "<c>&apos;</c>\n");
}

TEST(Utf16ToUtf8, EveryUnitAtEveryPosition) {
    // The tail holds a valid pair, a lone high surrogate before x, and a lone low one, each lone
    // unit becoming one replacement. \xFFFF is encoded as it is, whereas xmlChars removes it.
    const std::u16string tail = u"ñ€\xD83D\xDE00\xD800x\xDC00\xFFFF";
    const std::string utf8 = "ñ€😀\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBF";
    for (size_t before = 0; before <= 40; ++before) {
        const std::u16string pre(before, u'a');
        EXPECT_EQ(utf16ToUtf8(pre + tail + pre), std::string(before, 'a') + utf8 + std::string(before, 'a'))
            << before;
        // Each padding unit is one byte, and there are two pads, so the length grows by 2 for each
        // step of before.
        EXPECT_EQ(utf8Length(pre + tail + pre), utf8.size() + 2 * before) << before;
        std::string out = "x";
        utf16ToUtf8Append(out, pre);
        EXPECT_EQ(out, "x" + std::string(before, 'a'));
    }
    EXPECT_EQ(utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD"); // a high surrogate at the very end
}
