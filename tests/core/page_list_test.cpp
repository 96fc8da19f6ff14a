// Page list operations and the chooser data: what the editor relies on when it changes the page list.
#include "book/PageList.h"
#include "i18n/LanguageSetting.h"
#include "pages/PageCatalogue.h"
#include "pages/PageTitles.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace tabrix;

namespace {

// A book of n pages; page k has type k and header "Hk", and a wide text marking it.
Book bookOf(int n) {
    Book b;
    b.inicializar(5);
    for (int k = 1; k <= n; ++k) {
        EXPECT_TRUE(b.paxinanova(1));
        b.at(k, slot::Type) = std::to_string(k % 51 + 1);
        b.at(k, slot::Header) = "H" + std::to_string(k);
        b.text(k, 2) = u"text of " + std::u16string(1, char16_t(u'0' + k % 10));
    }
    return b;
}

TextLookup texts(const char* code) {
    auto setting = std::make_shared<LanguageSetting>();
    setting->ApplyLanguage(languageIndexOfCode(code));
    return [setting](int n) { return setting->text(n); };
}

} // namespace

TEST(PageList, DeleteMovesTheFollowingPagesUpAndPicksTheNewCurrentPage) {
    struct Case {
        int pages, current, expectCount, expectCurrent;
        std::string expectCurrentHeader;
    };
    const Case cases[] = {
        {5, 3, 4, 2, "H2"}, // the page before becomes current
        {5, 1, 4, 1, "H2"}, // deleting page 1 shows the page that followed
        {5, 5, 4, 4, "H4"},
        {1, 1, 0, 0, ""}, // the book becomes empty
    };
    for (const Case& c : cases) {
        Book b = bookOf(c.pages);
        b.CurrentPage = static_cast<uint8_t>(c.current);
        ASSERT_TRUE(deletePage(b));
        EXPECT_EQ(b.PageCount, c.expectCount) << c.pages << "/" << c.current;
        EXPECT_EQ(b.CurrentPage, c.expectCurrent) << c.pages << "/" << c.current;
        if (c.expectCurrent > 0) {
            EXPECT_EQ(b.at(b.CurrentPage, slot::Header), c.expectCurrentHeader);
        }
        // The pages after the deleted one moved up with their texts.
        for (int k = c.current; k <= b.PageCount; ++k) {
            EXPECT_EQ(b.at(k, slot::Header), "H" + std::to_string(k + 1));
            EXPECT_EQ(b.text(k, 2), u"text of " + std::u16string(1, char16_t(u'0' + (k + 1) % 10)));
        }
        // The freed record holds nothing that a later insertion could bring back.
        for (const auto& s : b.record(c.pages))
            EXPECT_TRUE(s.empty());
        for (const auto& t : b.texts(c.pages))
            EXPECT_TRUE(t.empty());
    }
    Book empty = bookOf(0);
    EXPECT_FALSE(deletePage(empty));
}

TEST(PageList, CloneCopiesTheWholePageAfterItAndStopsAtTheLimit) {
    Book b = bookOf(3);
    b.CurrentPage = 2;
    b.at(2, 17) = "seventeen";
    ASSERT_TRUE(clonePage(b));
    EXPECT_EQ(b.PageCount, 4);
    EXPECT_EQ(b.CurrentPage, 3);
    EXPECT_EQ(b.record(3), b.record(2));
    EXPECT_EQ(b.texts(3), b.texts(2));
    EXPECT_EQ(b.at(4, slot::Header), "H3");

    Book full = bookOf(kMaxPages);
    full.CurrentPage = 50;
    const PageRecord before = full.record(51);
    EXPECT_FALSE(clonePage(full));
    EXPECT_EQ(full.PageCount, 99);
    EXPECT_EQ(full.CurrentPage, 50);
    EXPECT_EQ(full.record(51), before);
}

namespace {

// Five pages whose links point at each other, and a book menu and final link that do too.
//   1 Links: buttons to 3, 5 and an address     2 Links-2: rows to 1, +1, 0 (the cover), 4, " 2 "
//   3 Template: its button to 5                  4 Multiple answer: "more" link to 3, an answer "3"
//   5 Text: a jump to 3 and a relative one in its formatted text
// Menu links to 2 and 3, final link to 5, the logo's link "3" (an address beside the book).
Book linkedBook() {
    Book b = bookOf(5);
    const int types[] = {9, 28, 38, 1, 29};
    for (int k = 1; k <= 5; ++k)
        b.at(k, slot::Type) = std::to_string(types[k - 1]);
    b.at(1, 5) = "3";
    b.at(1, 6) = "5";
    b.at(1, 7) = "http://example.org/4";
    b.at(2, 3) = "1";
    b.at(2, 4) = "+1";
    b.at(2, 5) = "0";
    b.at(2, 6) = "4";
    b.at(2, 7) = " 2 ";
    b.at(3, 3) = "5";
    b.at(4, slot::MoreLink) = "3";
    b.at(4, 5) = "3";
    b.text(5, 0) =
        u"<a href=\"javascript:KIB.salto('3')\">back</a> <a href=\"javascript:KIB.salto('+1')\">on</a>";
    b.settings.liga[0] = {"Start", "2"};
    b.settings.liga[1] = {"Middle", "3"};
    b.settings.final_ = "5";
    b.settings.saltologo = "3";
    return b;
}

// The link values of linkedBook() in a fixed order, found by the header each page carries ("Hk" for
// the page that was page k), so that they can be compared whatever the order of the pages.
std::vector<std::string> linksOf(const Book& b) {
    std::map<std::string, int> pageOf;
    for (int k = 1; k <= b.PageCount; ++k)
        pageOf[b.at(k, slot::Header)] = k;
    const auto at = [&](const char* header, int s) {
        return pageOf.count(header) ? b.at(pageOf[header], s) : std::string("(gone)");
    };
    std::string text = "(gone)";
    if (pageOf.count("H5")) {
        const std::u16string& t = b.text(pageOf["H5"], 0);
        text.clear();
        for (size_t i = t.find(u"salto('"); i != std::u16string::npos; i = t.find(u"salto('", i + 1))
            text += static_cast<char>(t[i + 7]) == '\'' ? std::string("-")
                                                        : std::string(1, static_cast<char>(t[i + 7]));
    }
    return {at("H1", 5),
            at("H1", 6),
            at("H1", 7),
            at("H2", 3),
            at("H2", 4),
            at("H2", 5),
            at("H2", 6),
            at("H2", 7),
            at("H3", 3),
            at("H4", slot::MoreLink),
            at("H4", 5),
            text,
            b.settings.liga[0].target,
            b.settings.liga[1].target,
            b.settings.final_,
            b.settings.saltologo};
}

} // namespace

TEST(PageLinks, LinksToPagesFollowThePagesTheyPointAt) {
    //                  1:5  1:6  1:7 (address)            2:3  2:4   2:5  2:6  2:7    3:3  4:more 4:5 text
    //                  menu    final logo
    const std::vector<std::string> before = {
        "3", "5", "http://example.org/4", "1", "+1", "0", "4", " 2 ", "5", "3", "3", "3+", "2", "3",
        "5", "3"};
    struct Case {
        const char* name;
        std::function<bool(Book&)> operation;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"insert after page 2",
         [](Book& b) {
             b.CurrentPage = 2;
             return insertPages(b, 2);
         },
         {"5", "7", "http://example.org/4", "1", "+1", "0", "6", " 2 ", "7", "5", "3", "5+", "2", "5", "7",
          "3"}},
        {"clone page 3",
         [](Book& b) {
             b.CurrentPage = 3;
             return clonePage(b);
         },
         {"3", "6", "http://example.org/4", "1", "+1", "0", "5", " 2 ", "6", "3", "3", "3+", "2", "3", "6",
          "3"}},
        {"delete page 3",
         [](Book& b) {
             b.CurrentPage = 3;
             return deletePage(b);
         },
         {"", "4", "http://example.org/4", "1", "+1", "0", "3", " 2 ", "(gone)", "", "3", "-+", "2", "", "4",
          "3"}},
        {"reverse the order",
         [](Book& b) {
             return reorderPages(b, {5, 4, 3, 2, 1});
         },
         {"3", "1", "http://example.org/4", "5", "+1", "0", "2", "4", "1", "3", "3", "3+", "4", "3", "1",
          "3"}},
        {"refused insertion at the limit",
         [](Book& b) {
             b.CurrentPage = 2;
             return !insertPages(b, 95);
         },
         before},
    };
    ASSERT_EQ(linksOf(linkedBook()), before);
    for (const Case& c : cases) {
        Book b = linkedBook();
        ASSERT_TRUE(c.operation(b)) << c.name;
        EXPECT_EQ(linksOf(b), c.expected) << c.name;
    }
}

TEST(PageLinks, DeletingAPageSaysWhichLinksLostIt) {
    Book b = linkedBook();
    b.CurrentPage = 3;
    std::vector<EmptiedLink> emptied;
    ASSERT_TRUE(deletePage(b, &emptied));
    const std::vector<EmptiedLink> expected = {
        {1, 5},
        {3, slot::MoreLink},
        {4, -1, 0},
        {0, -1, -1, 1},
    };
    EXPECT_EQ(emptied, expected);

    // The last page: a button and the final link pointed at it.
    Book other = linkedBook();
    other.at(3, 3).clear();
    other.at(2, 6).clear();
    other.CurrentPage = 5;
    emptied = {{9, 9}};
    ASSERT_TRUE(deletePage(other, &emptied));
    const std::vector<EmptiedLink> last = {{1, 6}, {0, -1, -1, -1, true}};
    EXPECT_EQ(emptied, last);

    // A page no link points at empties nothing.
    other.CurrentPage = 4;
    ASSERT_TRUE(deletePage(other, &emptied));
    EXPECT_TRUE(emptied.empty());
}

TEST(PageLinks, SettingsTargetsComeBackWhole) {
    Book b = linkedBook();
    const auto targets = settingsLinkTargets(b.settings);
    ASSERT_EQ(targets.size(), size_t(kMenuLinkCount + 1));
    b.CurrentPage = 1;
    ASSERT_TRUE(deletePage(b));
    EXPECT_NE(settingsLinkTargets(b.settings), targets);
    setSettingsLinkTargets(b.settings, targets);
    EXPECT_EQ(settingsLinkTargets(b.settings), targets);
    setSettingsLinkTargets(b.settings, {"1"});
    EXPECT_EQ(settingsLinkTargets(b.settings), targets);
}

TEST(PageList, JumpsStayInsideTheBook) {
    Book b = bookOf(4);
    EXPECT_EQ(clampJump(b, 0), 1);
    EXPECT_EQ(clampJump(b, -3), 1);
    EXPECT_EQ(clampJump(b, 3), 3);
    EXPECT_EQ(clampJump(b, 9), 4);
}

TEST(PageList, ShownTypeClampsAndRefusesWhatIsNoType) {
    Book b = bookOf(1);
    const std::pair<std::string, int> cases[] = {
        {"7", 7}, {"51", 51}, {"52", 51}, {"123456", 51}, {"", 0}, {"x", 0}, {"0", 0}, {"-4", 0}, {"3a", 0},
    };
    for (const auto& [slot0, expected] : cases) {
        b.at(1, slot::Type) = slot0;
        EXPECT_EQ(shownPageType(b, 1), expected) << slot0;
        if (expected == 51) {
            EXPECT_EQ(b.at(1, slot::Type), "51");
        }
    }
}

TEST(PageList, ReorderFollowsTheListAndRefusesWhatIsNoPermutation) {
    Book b = bookOf(4);
    ASSERT_TRUE(reorderPages(b, {3, 1, 4, 2}));
    EXPECT_EQ(b.at(1, slot::Header), "H3");
    EXPECT_EQ(b.at(2, slot::Header), "H1");
    EXPECT_EQ(b.at(3, slot::Header), "H4");
    EXPECT_EQ(b.at(4, slot::Header), "H2");
    EXPECT_EQ(b.text(1, 2), u"text of 3");

    const PageRecord first = b.record(1);
    EXPECT_FALSE(reorderPages(b, {1, 1, 2, 3}));
    EXPECT_FALSE(reorderPages(b, {1, 2, 3}));
    EXPECT_FALSE(reorderPages(b, {1, 2, 3, 5}));
    EXPECT_EQ(b.record(1), first);
}

TEST(PageList, OrderItemHasTwoDigitsAndTheHeader) {
    Book b = bookOf(12);
    EXPECT_EQ(pageOrderItem(b, 7), "07 >H7");
    EXPECT_EQ(pageOrderItem(b, 12), "12 >H12");
}

TEST(PageTitles, ChooserOrderFollowsTheLanguageIgnoringCase) {
    const auto english = chooserOrder(texts("ENG"));
    ASSERT_EQ(english.size(), 51u);
    // "Choose", "Classify", "Classify images ", "Classify texts ", "Clock", "Complete", "drag images ".
    const auto pos = [](const std::vector<int>& order, int type) {
        return std::find(order.begin(), order.end(), type) - order.begin();
    };
    EXPECT_EQ(pos(english, 24), 0);
    EXPECT_LT(pos(english, 18), pos(english, 14)); // "Complete" < "drag images "
    EXPECT_LT(pos(english, 14), pos(english, 13)); // "drag images " < "drag texts "
    EXPECT_LT(pos(english, 13), pos(english, 4));  // "drag texts " < "Find a word "
    const auto galician = chooserOrder(texts("GAL"));
    // "Actividade externa" comes first in Galician.
    EXPECT_EQ(galician.front(), 16);
    EXPECT_NE(english, galician);
}

TEST(PageTitles, CategoriesHighlightTheirTypesAndTypeElevenIsInNone) {
    // The types each category highlights, as the chooser was designed (written out by hand).
    const std::vector<std::vector<int>> highlighted = {
        {2, 5, 9, 12, 15, 16, 20, 21, 27, 28, 30, 38, 42, 48},
        {1, 4, 6, 8, 10, 13, 18, 19, 20, 22, 24, 29, 30, 34, 37, 38, 42, 43, 44, 45, 46, 47, 48, 49, 50},
        {3, 4, 5, 7, 12, 14, 16, 17, 20, 21, 22, 23, 24, 27, 30, 32, 35, 38, 39, 44, 50, 51},
        {25, 26, 31, 33, 40, 41, 49, 51},
        {3, 4, 17, 19, 36, 39, 51},
    };
    for (int c = 0; c < kCategoryAll; ++c) {
        std::vector<int> types;
        for (int tag : categoryTags(c))
            types.push_back(tag + 1);
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, highlighted[c]) << c;
        EXPECT_EQ(std::count(types.begin(), types.end(), 11), 0) << c;
    }
    EXPECT_TRUE(categoryTags(kCategoryAll).empty());
    EXPECT_TRUE(categoryTags(-1).empty());
}

TEST(PageTitles, TitlesFollowTheirOwnRule) {
    const auto en = texts("ENG");
    EXPECT_EQ(pageTitle(1, en), "Multiple answer");
    EXPECT_EQ(pageTitle(8, en), "Phrase");
    EXPECT_EQ(pageTitle(9, en), "Links");
    EXPECT_EQ(pageTitle(33, en), "Operations 2");
    EXPECT_EQ(pageTitle(35, en), "Sort Images");
    EXPECT_EQ(pageTitle(36, en), "Tables");
    EXPECT_EQ(pageTitle(39, en), "Who is who?2");
    EXPECT_EQ(pageTitle(28, en), "Links-2");
    EXPECT_EQ(pageTitle(0, en), "");
    EXPECT_EQ(pageTitle(52, en), "");
    const auto gl = texts("GAL");
    EXPECT_EQ(pageTitle(8, gl), "Frase");
    EXPECT_EQ(chooserName(39, gl), "Parellas-2 ");
}
