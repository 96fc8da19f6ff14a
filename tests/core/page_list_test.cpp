// Page list operations and the chooser data: what the editor relies on when it changes the page list.
#include "book/PageList.h"
#include "i18n/LanguageSetting.h"
#include "pages/PageCatalogue.h"
#include "pages/PageTitles.h"

#include <gtest/gtest.h>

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
