// The page-text dialect and the forms the author edits it in: plain text, bracket markup and formatted
// runs. Expected texts are written out by hand from the dialect's rules.
#include "text/RichText.h"
#include "text/TextConversions.h"

#include <gtest/gtest.h>

#include <random>

namespace tabrix {

// Runs in failure messages: text, font, size, colour, styles and alignment.
void PrintTo(const TextRun& r, std::ostream* os) {
    // Kept in namespace tabrix, beside TextRun, so googletest finds it by argument-dependent
    // lookup when it prints runs that differ.
    const RunAttributes& a = r.attributes;
    *os << '"' << r.text << "\" " << a.fontName << ' ' << a.size << " #" << colourHex(a.colour)
        << (a.bold ? " b" : "") << (a.italic ? " i" : "") << (a.underline ? " u" : "") << " align "
        << static_cast<int>(a.alignment);
}

namespace {

// name labels the case in failure messages; input and expected are the text before and after
// conversion.
struct Case {
    const char* name;
    std::string input;
    std::string expected;
};

TEST(TextConversion, PlainMarkupAndBreaks) {
    // Traced from the cases: text holding "size" anywhere is only given "<br>" for its line feeds,
    // any other text, empty too, is wrapped in a size-12 font tag as well.
    const Case plain[] = {
        {"two lines get the size-12 wrapper", "one\ntwo", "<font size=\"12\">one<br>two</font>"},
        {"a text that says size keeps its own tags", "<font size=\"20\">a\nb</font>",
         "<font size=\"20\">a<br>b</font>"},
        {"any mention of size counts", "the size of it", "the size of it"},
        {"empty text is still wrapped", "", "<font size=\"12\"></font>"},
    };
    for (const Case& c : plain)
        EXPECT_EQ(PlainTextToHtml(c.input), c.expected) << c.name;

    // HtmlBreaksToLines turns only the exact lower-case "<br>" into a line feed; other spellings
    // stay as written.
    const Case breaks[] = {
        {"only the exact lower-case form", "a<br>b<BR>c<br/>d", "a\nb<BR>c<br/>d"},
        {"breaks in a row", "<br><br>", "\n\n"},
    };
    for (const Case& c : breaks)
        EXPECT_EQ(HtmlBreaksToLines(c.input), c.expected) << c.name;

    // A link becomes an anchor with two blanks before ">", an image an img tag with three;
    // HtmlToMarkup looks for exactly these forms, so the blank counts are what tells the program's
    // own tags apart from another tool's.
    const Case markup[] = {
        {"link", "see [[http://a.org/x?y=1][the page]] now",
         "see <a href=\"http://a.org/x?y=1\"  >the page</a> now"},
        {"image", "{{cat.png}}", "<img src=\"cat.png\"   >"},
        {"both", "[[u][t]]{{i.gif}}", "<a href=\"u\"  >t</a><img src=\"i.gif\"   >"},
    };
    // Each case is checked both ways and through a full round trip from the HTML side.
    for (const Case& c : markup) {
        EXPECT_EQ(MarkupToHtml(c.input), c.expected) << c.name;
        EXPECT_EQ(HtmlToMarkup(c.expected), c.input) << c.name;
        EXPECT_EQ(MarkupToHtml(HtmlToMarkup(c.expected)), c.expected) << c.name;
    }
    // Another tool's link (one blank before ">") and image stay HTML.
    EXPECT_EQ(HtmlToMarkup("<a href=\"u\" >t"), "[[u\" >t");
    // With no three blanks before ">", only the image opening becomes "{{" and the rest of the tag
    // stays text.
    EXPECT_EQ(HtmlToMarkup("<img src=\"p.png\">"), "{{p.png\">");
    // Forms that overlap: the link's closing is read before the image's opening, the link's opening
    // before the image's closing.
    EXPECT_EQ(HtmlToMarkup("<img src=\"  >t"), "<img src=][t");
    // With three blanks no link closing appears; the image opening becomes "{{" and takes the
    // quote, so the image closing is no longer found.
    EXPECT_EQ(HtmlToMarkup("<img src=\"   >t"), "{{   >t");
    // The link opening becomes "[[" and takes the quote the image closing needs, so "   >t" stays
    // as text.
    EXPECT_EQ(HtmlToMarkup("<a href=\"   >t"), "[[   >t");
}

// The cases mix attrs(...) with a default RunAttributes in one expected text, so these defaults
// must agree with a default RunAttributes for runs to compare equal.
RunAttributes attrs(std::string font = "Arial", int size = 12, uint32_t colour = 0, bool b = false,
                    bool i = false, bool u = false, Alignment a = Alignment::Left) {
    RunAttributes r;
    r.fontName = std::move(font);
    r.size = size;
    r.colour = colour;
    r.bold = b;
    r.italic = i;
    r.underline = u;
    r.alignment = a;
    return r;
}

// Expected texts are built through appendRun, the same call the random tests use, so they compare
// like the converter's own output.
RichText runs(std::initializer_list<TextRun> list) {
    RichText out;
    for (const TextRun& r : list)
        appendRun(out, r.text, r.attributes);
    return out;
}

// Traced from the cases: attributes equal to the plain default write no opening tag, every
// non-empty text ends with "</font></p>", markup characters become entities, a line feed becomes
// "<br>", and a size above 1000 is written as 12.
TEST(TextConversion, RunsToHtml) {
    const RunAttributes plain;
    RunAttributes bold = plain;
    bold.bold = true;
    struct RunCase {
        const char* name;
        RichText input;
        std::string expected;
    };
    const RunCase cases[] = {
        {"empty box", {}, ""},
        {"plain Arial 12 black left: no opening tag", runs({{"abc", plain}}), "abc</font></p>"},
        {"only the second character bold", runs({{"a", plain}, {"b", bold}}), "a<b>b</b></font></p>"},
        {"typed markup characters are entities", runs({{"a < b & c > d", plain}}),
         "a &lt; b &amp; c &gt; d</font></p>"},
        {"typed entity text stays text", runs({{"&lt;", plain}}), "&amp;lt;</font></p>"},
        {"line feeds, the last one too", runs({{"one\ntwo\n", plain}}), "one<br>two<br></font></p>"},
        {"paragraph, font and style",
         runs({{"Hi", attrs("Times New Roman", 14, 0xFF0000, true, false, false, Alignment::Center)}}),
         "<p align=\"center\"><font face=\"Times New Roman\" size=\"14\" "
         "color=\"#FF0000\"><b>Hi</b></font></p>"},
        {"styles open i b u and close u b i",
         runs({{"x", attrs("Arial", 12, 0, true, true, true)}, {"y", plain}}),
         "<i><b><u>x</u></b></i>y</font></p>"},
        {"styles left open are closed i b u", runs({{"x", attrs("Arial", 12, 0, true, true, true)}}),
         "<i><b><u>x</i></b></u></font></p>"},
        {"a size above 1000 is 12", runs({{"x", attrs("Arial", 5000)}}), "x</font></p>"},
        {"alignment back to left",
         runs({{"a\n", attrs("Arial", 12, 0, false, false, false, Alignment::Right)}, {"b", plain}}),
         "<p align=\"right\">a<br></p><p align=\"left\">b</font></p>"},
        {"a quote in a font name", runs({{"q", attrs("My \"Font\"")}}),
         "<font face=\"My &quot;Font&quot;\" size=\"12\" color=\"#000000\">q</font></p>"},
        {"a line feed in a font name is a character reference, not a break tag", runs({{"q", attrs("A\nB")}}),
         "<font face=\"A&#10;B\" size=\"12\" color=\"#000000\">q</font></p>"},
    };
    // Each run list must give exactly its expected text; an empty text gives an empty string.
    for (const RunCase& c : cases)
        EXPECT_EQ(RichTextToHtml(c.input), c.expected) << c.name;
}

// The reader is lenient: named, decimal and hex references decode to UTF-8, unknown ones stay, tag
// and attribute names match in any case, values may be double-, single- or unquoted, and alignment
// belongs to the whole line it appears on.
TEST(TextConversion, HtmlToRuns) {
    const RunAttributes plain;
    struct RunCase {
        const char* name;
        std::string input;
        RichText expected;
    };
    const RunCase cases[] = {
        {"entities", "&lt;&gt;&amp;&quot;&apos;&#233;&#xE9;&eacute;&nbsp;",
         runs({{"<>&\"'\u00e9\u00e9\u00e9\u00a0", plain}})},
        {"an unknown entity and a lone ampersand stay", "&foo; a & b &#; &#xZZ;",
         runs({{"&foo; a & b &#; &#xZZ;", plain}})},
        {"a quoted face with blanks is read whole",
         "<font face=\"Times New Roman\" size=\"20\" color=\"#00ff00\">x",
         runs({{"x", attrs("Times New Roman", 20, 0x00FF00)}})},
        {"single quotes, no quotes, upper case, blanks round =",
         "<FONT FACE='Comic Sans MS' SIZE = 9 COLOR=#102030>y",
         runs({{"y", attrs("Comic Sans MS", 9, 0x102030)}})},
        {"a colour or size that is no number is ignored", "<font size=\"big\" color=\"red\">z",
         runs({{"z", plain}})},
        {"breaks in every spelling, line feeds and carriage returns", "a<br>b<BR/>c<br />d\ne\r\nf",
         runs({{"a\nb\nc\nd\ne\nf", plain}})},
        {"styles on and off", "a<b>b<i>c</b>d</i><u>e</u>",
         runs({{"a", plain},
               {"b", attrs("Arial", 12, 0, true)},
               {"c", attrs("Arial", 12, 0, true, true)},
               {"d", attrs("Arial", 12, 0, false, true)},
               {"e", attrs("Arial", 12, 0, false, false, true)}})},
        {"alignment by p, div and span; unknown values leave it; a div starts a paragraph",
         "<p align=\"center\">a<div align=' RIGHT '>b<span align=\"justify\">c</span></div>",
         runs({{"a\n", attrs("Arial", 12, 0, false, false, false, Alignment::Center)},
               {"bc", attrs("Arial", 12, 0, false, false, false, Alignment::Right)}})},
        {"a span's alignment is its whole line's", "x\ni<span align=center>></span>",
         runs({{"x\n", plain}, {"i>", attrs("Arial", 12, 0, false, false, false, Alignment::Center)}})},
        {"a closed paragraph ends its line with its own alignment", "<p align=center>a</p><span align=right>b",
         runs({{"a\n", attrs("Arial", 12, 0, false, false, false, Alignment::Center)},
               {"b", attrs("Arial", 12, 0, false, false, false, Alignment::Right)}})},
        {"list items break between items", "<ul><li>one</li><li>two</li></ul>", runs({{"one\ntwo", plain}})},
        {"another tool's paragraphs stay paragraphs",
         "<p>one</p><p>two</p>three<div>four</div>five<br><p>six</p>",
         runs({{"one\ntwo\nthree\nfour\nfive\nsix", plain}})},
        {"another tool's link and image come back as markup",
         "<a href=\"http://x.org/?a=1&amp;b=2\" target=\"_blank\">go</a> <img src='p q.png' width=3>",
         runs({{"[[http://x.org/?a=1&b=2][go]] {{p q.png}}", plain}})},
        {"a < that opens no tag is text; comments and scripts are no text",
         "a < b<!-- c --><script>d<e</script>f<", runs({{"a < bf<", plain}})},
        {"a size above 1000 reads as 12, as it is written", "<font size=\"1400\">x", runs({{"x", plain}})},
        {"carriage returns in an address or as a reference are dropped as in text",
         "<img src=\"a\rb.png\">&#13;&#xd;", runs({{"{{ab.png}}", plain}})},
        {"a line feed in a font name comes back", "<font face=\"A&#10;B\">q", runs({{"q", attrs("A\nB")}})},
        {"a < before the > ends the tag", "<b x<i>y", runs({{"y", attrs("Arial", 12, 0, true, true)}})},
    };
    // Each HTML text must give exactly its expected runs.
    for (const RunCase& c : cases)
        EXPECT_EQ(HtmlToRichText(c.input), c.expected) << c.name;
}

// Many formatting changes: every one of them is kept (no store of a fixed size).
TEST(TextConversion, ThousandsOfChangesAreKept) {
    // Colour k differs for each run, so no two neighbours share attributes; sizes run from 8 to 47
    // and odd runs are bold.
    RichText text;
    for (int k = 0; k < 5000; ++k)
        appendRun(text, "w" + std::to_string(k) + " ",
                  attrs("Arial", 8 + k % 40, static_cast<uint32_t>(k), k % 2 == 1));
    // appendRun kept every one of the 5000 runs.
    ASSERT_EQ(text.size(), 5000u);
    // All 5000 changes must survive writing and reading back.
    EXPECT_EQ(HtmlToRichText(RichTextToHtml(text)), text);
}

// Random formatted texts, typed characters that look like markup included, go to the dialect and back
// unchanged.
TEST(TextConversion, RandomRunsRoundTrip) {
    const std::string fonts[] = {"Arial", "Times New Roman", "DejaVu Sans", "Comic Sans MS",
                                 "Liberation Serif"};
    // Pieces include characters and texts that look like tags, entities, breaks or markup
    // brackets, so escaping must keep them as typed text.
    const std::string pieces[] = {"a",  "Zz", " ", "<",       ">",      "&",    "&amp;", "&lt;b&gt;",
                                  "\n", "\"", "'", "\u00f1o", "\u00e9", "<br>", "x=1",   "\u20ac",
                                  "[",  "]",  "#", "&#233;",  "\t",     "size", ";"};
    // A fixed seed gives the same 400 texts on every run, so a failure repeats.
    std::mt19937 random(20261214);
    // pick(n) gives a number from 0 to n-1.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 400; ++round) {
        RichText text;
        const int count = 1 + pick(30);
        for (int k = 0; k < count; ++k) {
            RunAttributes a;
            a.fontName = fonts[pick(5)];
            // Sizes stay from 1 to 1000, since a larger size would be written as 12 and not come
            // back.
            a.size = 1 + pick(1000);
            // The colour is cut to 24 bits, what a six-digit "#RRGGBB" holds.
            a.colour = static_cast<uint32_t>(random() & 0xFFFFFF);
            a.bold = pick(2);
            a.italic = pick(2);
            a.underline = pick(2);
            // One run in three repeats the previous run's attributes, or the default for the first
            // run, to test neighbours with equal formatting.
            if (pick(3) == 0) a = text.empty() ? RunAttributes() : text.back().attributes;
            // A paragraph has one alignment: it may change only where a line feed ended the one before.
            if (text.empty() || text.back().text.back() == '\n')
                a.alignment = static_cast<Alignment>(pick(3));
            else
                a.alignment = text.back().attributes.alignment;
            std::string piece;
            // One to four pieces make each run's text.
            for (int p = 1 + pick(4); p > 0; --p)
                piece += pieces[pick(static_cast<int>(std::size(pieces)))];
            appendRun(text, piece, a);
        }
        const std::string html = RichTextToHtml(text);
        // The HTML is printed on failure to show which form did not come back.
        ASSERT_EQ(HtmlToRichText(html), text) << html;
    }
}

} // namespace
} // namespace tabrix
