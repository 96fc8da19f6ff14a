// What the publisher writes into the page as HTML: the book's plain texts as text, its formatted
// texts filtered to their dialect, so that no text of a book can add markup or script to the page.
#include "publish/HtmlDialect.h"
#include "publish/JsonBookWriter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tabrix::publish {
namespace {

TEST(HtmlDialect, KeepsTheTextMarkupAndDropsActiveContent) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        // The dialect as the editor writes it stays as it is.
        {R"~(<font size="14">Ana's <b>house</b></font><br><p align="center"><i>x</i></p>)~",
         R"~(<font size="14">Ana's <b>house</b></font><br><p align="center"><i>x</i></p>)~"},
        {R"~(<a href="http://x.org/a?b=1&amp;c=2"  >link</a> <img src="recursos/a.png"   >)~",
         R"~(<a href="http://x.org/a?b=1&amp;c=2">link</a> <img src="recursos/a.png">)~"},
        {"one</br>two", "one<br>two"},
        {"<font face='Arial'>a</font>", R"~(<font face="Arial">a</font>)~"},
        {"<FONT COLOR=red>a</FONT>", R"~(<font color="red">a</font>)~"},
        // The player's own links stay.
        {R"~(<a href="javascript:KIB.salto('3')">3</a><a href="javascript:;">t</a>)~",
         R"~(<a href="javascript:KIB.salto('3')">3</a><a href="javascript:;">t</a>)~"},
        // Script, event attributes and script addresses go, however they are written.
        {"a<script>alert(1)</script>b", "ab"},
        {"a<SCRIPT src=x.js></SCRIPT >b", "ab"},
        {"a<script>never closed", "a"},
        {R"~(<img src="x" onerror="alert(1)">)~", R"~(<img src="x">)~"},
        {R"~(<b ONclick=alert(1) id=k class=c>x</b>)~", R"~(<b class="c">x</b>)~"},
        {R"~(<img name="kib" src="a.png"><a id="kib-next">x</a>)~", R"~(<img src="a.png"><a>x</a>)~"},
        {R"~(<a href="javascript:alert(1)">x</a>)~", "<a>x</a>"},
        {R"~(<a href=" JaVaScRiPt:alert(1)">x</a>)~", "<a>x</a>"},
        {R"~(<a href="java&#x09;script:alert(1)">x</a>)~", "<a>x</a>"},
        {R"~(<a href="&#106;avascript&colon;alert(1)">x</a>)~", "<a>x</a>"},
        {R"~(<a href="vbscript:x">x</a><img src="data:text/html,<b>">)~", "<a>x</a><img>"},
        {R"~(<img src="data:image/png;base64,AAAA">)~", R"~(<img src="data:image/png;base64,AAAA">)~"},
        {R"~(<iframe srcdoc="<script>x</script>"></iframe>ok)~", "ok"},
        {R"~(<svg onload=alert(1)><circle/></svg>ok)~", "ok"},
        {R"~(<p style="width:expression(alert(1))">x</p>)~", "<p>x</p>"},
        {"<meta http-equiv=refresh content=0;url=x><base href=//x/><link rel=import href=x>t", "t"},
        {"<!-- <script>x</script> -->t", "t"},
        // Nothing closes or swallows the page around the text.
        {"</div></section></main>text", "text"},
        {"<textarea>the rest of the page", ""},
        {"<b><i>x</b>y", "<b><i>x</i></b>y"},
        {"<div>open", "<div>open</div>"},
        {"<section><p>x</p></section>", "<p>x</p>"},
        // A "<" that starts no tag is text.
        {"1 < 2 and 3<4, <<b>>", "1 &lt; 2 and 3&lt;4, &lt;<b>></b>"},
        {"<b title=\"never closed", "&lt;b title=\"never closed"},
        {R"~(<b title="a&quot;b" data-x='"<q>'>x</b>)~",
         R"~(<b title="a&quot;b" data-x="&quot;&lt;q>">x</b>)~"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanDialect(c.in), c.out) << c.in;
}

// A book whose plain texts are all the same piece of markup: in the page it must be text.
TEST(HtmlDialect, PlainTextsAreWrittenAsText) {
    const std::string evil = R"~(x"><i id='e'>&</i>'\)~";
    Book book;
    book.PageCount = 3;
    book.at(1, 0) = "2";
    book.at(2, 0) = "15";
    book.at(3, 0) = "38";
    for (int page = 1; page <= 3; ++page) {
        for (int s = 1; s < kSlotCount; ++s)
            book.at(page, s) = evil;
        book.at(page, slot::Image) = "/r/" + evil + ".png";
        book.at(page, 30) = "1";
        book.at(page, 8) = page == 3 ? "1" : evil;
    }
    for (int j = 0; j < 6; ++j)
        book.at(2, 22 + j) = "/r/" + evil + ".png";
    for (auto& l : book.settings.liga)
        l = {evil, evil};

    JsonBookOptions o;
    o.resourceFolderName = "r";
    const JsonBook json = buildJsonBook(book, o);
    std::string html = json.menuHtml;
    for (const std::string& f : json.fragments)
        html += f;
    EXPECT_EQ(html.find("<i id"), std::string::npos) << html;
    EXPECT_NE(html.find("x&quot;&gt;&lt;i id=&#39;e&#39;&gt;&amp;&lt;/i&gt;&#39;\\"), std::string::npos)
        << html;
    // The quotes of the texts are references: only the publisher's own quotes, in pairs, are left.
    EXPECT_EQ(std::count(html.begin(), html.end(), '"') % 2, 0);
    // The menu target stays inside its script string.
    EXPECT_NE(json.menuHtml.find("KIB.salto('x&quot;&gt;&lt;i id=%27e%27&gt;&amp;&lt;/i&gt;%27/')"),
              std::string::npos)
        << json.menuHtml;
}

} // namespace
} // namespace tabrix::publish
