// Addresses the author typed that name a file of the book's resources folder follow that file into
// the published resources folder, whatever that folder is called, and the file is copied there.
#include "publish/Export.h"
#include "publish/ResourceAddresses.h"
#include "publish_test_support.h"
#include "text/Utf.h"

#include <gtest/gtest.h>

namespace tabrix::publish {
namespace {

namespace fs = std::filesystem;
using testing::readText;
using testing::writeText;

class ResourceAddressesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeText(res + "shells.html", "<p>shells</p>");
        writeText(res + "Mi foto.png", "PNG");
        writeText(book + "beside.html", "<p>beside the book</p>");
    }
    testing::ScratchFolder scratch;
    std::string book = scratch.str("libro/");
    std::string res = scratch.str("libro/recursos/");
};

TEST_F(ResourceAddressesTest, AnAddressOfAResourceFollowsTheTargetFolderAndNothingElseMoves) {
    const struct {
        std::string address, published;
    } cases[] = {
        {"recursos/shells.html", "media/shells.html"},
        {" recursos/shells.html?level=2#top ", "media/shells.html?level=2#top"},
        {"./recursos/../recursos/shells.html", "media/shells.html"},
        {"recursos\\shells.html", "media/shells.html"},
        {"recursos/Mi%20foto.png", "media/Mi_foto.png"},
        {"recursos/Mi foto.png", "media/Mi_foto.png"},
        {res + "shells.html", "media/shells.html"},
        // Not a resource: left as typed.
        {"recursos/missing.html", "recursos/missing.html"},
        {"beside.html", "beside.html"},
        {"recursos/", "recursos/"},
        {"https://example.org/recursos/shells.html", "https://example.org/recursos/shells.html"},
        {"//example.org/recursos/shells.html", "//example.org/recursos/shells.html"},
        {"www.example.org", "www.example.org"},
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"mailto:ana@example.org", "mailto:ana@example.org"},
        {"<b>shells</b>", "<b>shells</b>"},
        {"#p3", "#p3"},
        {"3", "3"},
        {"+1", "+1"},
        {"", ""},
    };
    ResourceAddresses addresses(book, res);
    for (const auto& c : cases)
        EXPECT_EQ(addresses.published(c.address, true, "media"), c.published) << c.address;
    EXPECT_EQ(addresses.named(), (std::set<std::string>{res + "shells.html", res + "Mi foto.png"}));

    // Without a resources folder name the media lie beside the page; a preview frames the file itself.
    EXPECT_EQ(addresses.published("recursos/shells.html", true, ""), "shells.html");
    EXPECT_EQ(addresses.published("recursos/shells.html#a", false, ""), res + "shells.html#a");
    // A book whose resources folder is its own folder: a page number is still no file.
    writeText(book + "3", "");
    ResourceAddresses flat(book, book);
    EXPECT_EQ(flat.published("beside.html", true, "media"), "media/beside.html");
    EXPECT_EQ(flat.published("3", true, "media"), "3");
}

TEST_F(ResourceAddressesTest, FormattedTextsMoveTheirLinksAndPicturesOnly) {
    ResourceAddresses addresses(book, res);
    const std::string html =
        "<p class=\"x\">src=\"recursos/shells.html\" <IMG SRC='recursos/Mi foto.png' alt=\"a\">"
        "<a title=\"recursos/shells.html\" href=recursos/shells.html>go</a> "
        "<a href=\"https://example.org/\">web</a> 2 < 3</p>";
    EXPECT_EQ(addresses.publishedHtml(html, true, "media"),
              "<p class=\"x\">src=\"recursos/shells.html\" <IMG SRC='media/Mi_foto.png' alt=\"a\">"
              "<a title=\"recursos/shells.html\" href=media/shells.html>go</a> "
              "<a href=\"https://example.org/\">web</a> 2 < 3</p>");
}

// The whole export with its resources folder called "media": the frame of an external activity,
// a link button, a menu link, a picture in a text and an activity chosen as a file all reach their
// files, which are copied although no media slot names the first three.
TEST_F(ResourceAddressesTest, ThePublishedBookReachesEveryResourceItsAddressesName) {
    writeText(res + "guide.txt", "GUIDE");
    writeText(res + "chosen.html", "<p>chosen</p>");
    writeText(scratch.str("prog/tpl/html.tlm"), "[[confkib]]\n{{paxinas}}\n[[datpanel]]\n{{endpaxinas}}\n");
    writeText(scratch.str("prog/tpl/sckib/kib.js"), "");
    Book b;
    b.BookFolder = book;
    b.settings.recursos = res;
    b.settings.liga[0] = {"Guide", "recursos/guide.txt"};
    b.PageCount = 4;
    b.at(1, 0) = "16";
    b.at(1, 18) = "recursos/shells.html";
    b.at(2, 0) = "9";
    b.at(2, 2) = "Read the guide";
    b.at(2, 5) = "recursos/guide.txt";
    b.at(3, 0) = "29";
    b.text(3, 0) = utf8ToUtf16("<p><img src=\"recursos/Mi foto.png\"></p>");
    b.at(4, 0) = "16";
    b.at(4, 1) = res + "chosen.html";
    ExportFields f;
    f.donde = scratch.str("web/");
    f.nlibro = "book";
    f.txthtml = "book.html";
    f.nalmacen = "media";
    ExportEnvironment env;
    env.programFolder = scratch.str("prog/");
    env.confirm = [](int, const std::string&) { return true; };
    const ExportResult r = Export(b, f, env);
    ASSERT_TRUE(r.ok()) << r.text << " " << r.detail;

    const std::string page = readText(r.pagePath);
    for (const char* expected : {"\"externa\":\"media/shells.html\"", "\"ir\":[\"media/guide.txt\"]",
                                 "<img src=\\\"media/Mi_foto.png\\\">", "\"externa\":\"media/chosen.html\"",
                                 "\"menu\":[\"Guide||media/guide.txt\"]"})
        EXPECT_NE(page.find(expected), std::string::npos) << expected << "\n" << page;
    EXPECT_EQ(page.find("recursos/"), std::string::npos) << page;
    EXPECT_EQ(readText(f.donde + "media/shells.html"), "<p>shells</p>");
    EXPECT_EQ(readText(f.donde + "media/guide.txt"), "GUIDE");
    EXPECT_EQ(readText(f.donde + "media/Mi_foto.png"), "PNG");
    EXPECT_EQ(readText(f.donde + "media/chosen.html"), "<p>chosen</p>");
}

} // namespace
} // namespace tabrix::publish
