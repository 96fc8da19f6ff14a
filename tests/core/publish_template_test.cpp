// The player page made from a template.
#include "publish/TemplateExpander.h"

#include <gtest/gtest.h>

namespace tabrix::publish {
namespace {

// Three pages whose properties give each page's data. Only page 2 has an HTML fragment, so only
// its output gains "<b>F1</b>".
JsonBook threePages() {
    JsonBook b;
    b.bookObject = "{\"version\":\"5.6\"}";
    b.menuHtml = "<ul></ul>";
    b.properties = {"P0", "P1", "P2"};
    b.fragments = {"", "<b>F1</b>", ""};
    return b;
}

// Positional aggregate in the order tags, title, subtitle, scorm flag, book address and language.
// Only the address of b is stored, so b must outlive the values.
TemplateValues values(const JsonBook& b, bool scorm = false) {
    return TemplateValues{"tags", "Título", "Sub", scorm, &b, "gl"};
}

TEST(TemplateExpansion, Cases) {
    const JsonBook b = threePages();
    // In the first case [[numpanel]] counts from 0 and [[numpaxina]] from 1, so the third page
    // gives "2/3". Each marker line becomes an empty line, and every output line ends with "\n",
    // the last one included.
    const struct {
        const char* name;
        const char* tpl;
        bool scorm;
        const char* expected;
    } cases[] = {
        {"three pages numbered",
         "<h1>[[titulo]]</h1>\n{{paxinas}}\n<p "
         "[[numpanel]]/[[numpaxina]]>[[datpanel]][[htmlpanel]]</p>\n{{endpaxinas}}\nend",
         false, "<h1>Título</h1>\n\n\n<p 0/1>P0</p>\n<p 1/2>P1<b>F1</b></p>\n<p 2/3>P2</p>\n\nend\n"},
        {"capitals and every book placeholder",
         "[[TITULO]] [[Tags]] [[subTitulo]] [[CONFKIB]] [[menu]]|[[scorm]]|", false,
         "Título tags Sub {\"version\":\"5.6\"} <ul></ul>||\n"},
        {"scorm on", "[[scorm]]", true, "<script type=\"text/javascript\" src=\"scormkib.js\"></script>\n"},
        {"no block: an end marker gets one line feed per page", "a [[titulo]]\n{{endpaxinas}}\nb", false,
         "a Título\n\n\n\n\nb\n"},
        {"markers in the wrong order give no block", "{{endpaxinas}}\nx\n{{paxinas}}\n", false,
         "\n\n\n\nx\n\n"},
        {"a book placeholder inside the block is expanded in every page",
         "{{paxinas}}\n<i>[[titulo]] [[numpaxina]]</i>\n{{endpaxinas}}", false,
         "\n\n<i>Título 1</i>\n<i>Título 2</i>\n<i>Título 3</i>\n\n"},
        {"the page's language", "<html lang=\"[[idioma]]\">", false, "<html lang=\"gl\">\n"},
        {"capital markers", "{{PAXINAS}}\n[[numpanel]]\n{{EndPaxinas}}\n", false, "\n\n0\n1\n2\n\n"},
        {"CRLF template", "{{paxinas}}\r\n[[numpaxina]]\r\n{{endpaxinas}}\r\n", false, "\n\n1\n2\n3\n\n"},
    };
    // The case name is streamed after a failure so that the failing template is identified.
    for (const auto& c : cases)
        EXPECT_EQ(expandTemplate(c.tpl, values(b, c.scorm)), c.expected) << c.name;
}

TEST(TemplateExpansion, BlockTextElsewhereInTheTemplateIsKept) {
    // The block is cut where it stands; the same text outside the markers is part of the page.
    const JsonBook b = threePages();
    // The "x" before the markers appears once, and the one between them is repeated for each of
    // the three pages.
    EXPECT_EQ(expandTemplate("x\n{{paxinas}}\nx\n{{endpaxinas}}\n", values(b)), "x\n\n\nx\nx\nx\n\n");
}

TEST(TemplateExpansion, TextsAreWrittenAsHtmlTextAndNeverReexpanded) {
    // A single page is left, with placeholder text as its data.
    JsonBook b = threePages();
    b.properties = {"[[htmlpanel]] [[titulo]]"};
    b.fragments = {"F"};
    // Every book value here holds a quote, "<", "&" or a placeholder, so the expected page shows
    // both escaping and the absence of any second expansion.
    TemplateValues v{"a\"b", "<script>[[menu]]</script>", "A & B", false, &b, "en\"x"};
    // Book values are written with quotes, "<", ">" and "&" escaped, and are never scanned again
    // for placeholders. The page data is inserted as it stands, so "[[htmlpanel]] [[titulo]]"
    // appears literally.
    EXPECT_EQ(
        expandTemplate(
            "<html lang=\"[[idioma]]\"><meta content=\"[[tags]]\">[[titulo]] [[subtitulo]]\n{{paxinas}}\n"
            "[[datpanel]]\n{{endpaxinas}}",
            v),
        "<html lang=\"en&quot;x\"><meta content=\"a&quot;b\">&lt;script&gt;[[menu]]&lt;/script&gt; A &amp; "
        "B\n\n\n[[htmlpanel]] [[titulo]]\n\n");
}

} // namespace
} // namespace tabrix::publish
