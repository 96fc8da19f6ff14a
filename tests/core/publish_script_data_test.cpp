// The book's texts inside the player page's JSON script elements: a text holding a comment opener
// followed by a script tag must not let the data block run past its closing tag (found by fuzzing).
#include "publish/JsonBookWriter.h"
#include "publish/JsonText.h"
#include "publish/TemplateExpander.h"
#include "publish_test_support.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

namespace tabrix::publish {
namespace {

using testing::StrictJson;

TEST(ScriptData, CommentOpenersAreEscaped) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<!--", "\\u003C!--"},
        {"a<!--<script>b", "a\\u003C!--<script>b"},
        {"<!-- x --></script>", "\\u003C!-- x --><\\/script>"},
        {"<!-", "<!-"}, // not an opener
        {"<<!--", "<\\u003C!--"},
        {"<!---->", "\\u003C!---->"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jsonSafe(c.in), c.out) << c.in;
}

// Where a browser ends each JSON block (at the first "</script"), the block parses and holds no
// comment opener; one block per page plus the book's.
TEST(ScriptData, PlayerPageBlocksEndWhereTheyShould) {
    Book book;
    book.PageCount = 2;
    book.settings.titulo = "Título <!--<script>";
    book.settings.licencia = "<!--<script>x</script>";
    for (int p = 1; p <= 2; ++p) {
        book.at(p, 0) = "1";
        book.at(p, slot::Header) = "<!--<script type=\"text/javascript\">";
        book.text(p, 0) = u"texto <!--<script>";
    }
    JsonBookOptions options;
    options.resourceFolderName = "recursos";
    const JsonBook json = buildJsonBook(book, options);
    const auto tpl = readFile(std::string(TABRIX_DATA) + "/tpl/html.tlm");
    ASSERT_TRUE(tpl);
    TemplateValues values;
    values.title = book.settings.titulo;
    values.book = &json;
    const std::string page = expandTemplate(*tpl, values);

    const std::string open = "<script type=\"application/json\"";
    int blocks = 0;
    for (size_t p = page.find(open); p != std::string::npos; p = page.find(open, p)) {
        const size_t body = page.find('>', p) + 1;
        const size_t end = page.find("</script", body);
        ASSERT_NE(end, std::string::npos);
        const std::string content = page.substr(body, end - body);
        std::string why;
        EXPECT_TRUE(StrictJson::valid(content, &why)) << why << "\n" << content;
        EXPECT_EQ(content.find("<!--"), std::string::npos) << content;
        ++blocks;
        p = end;
    }
    EXPECT_EQ(blocks, 3);
}

} // namespace
} // namespace tabrix::publish
