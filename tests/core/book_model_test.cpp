/*
 * Tests of the Book record model: its start-up state, inserting pages with paxinanova, the page
 * limit, and the reset done by inicializar. The helper builds a book page by page, so each test
 * starts from known headers "page1".."pageN" in slot 35 and a text in text slot 0.
 */
#include "book/Book.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// After inicializar(0) the count is 0, and each paxinanova(1) makes the new page current, so
// at(CurrentPage, ...) fills the page just inserted.
Book bookWithPages(int count) {
    Book b;
    b.inicializar(0);
    for (int i = 0; i < count; ++i) {
        b.paxinanova(1);
        b.at(b.CurrentPage, 0) = "1";
        b.at(b.CurrentPage, 35) = "page" + std::to_string(i + 1);
        b.text(b.CurrentPage, 0) = u"text";
    }
    return b;
}

} // namespace

// A default-built Book already counts one page at index 0, and record 1 is empty.
TEST(BookModel, StartUpStateHasOneUntypedRecord) {
    Book b;
    EXPECT_EQ(b.PageCount, 1);
    EXPECT_EQ(b.CurrentPage, 0);
    EXPECT_TRUE(b.at(1, 0).empty());
    // The first page goes in front of the empty record, which then follows the book's pages.
    ASSERT_TRUE(b.paxinanova(1));
    EXPECT_EQ(b.CurrentPage, 1);
    EXPECT_EQ(b.PageCount, 2);
}

// Five pages with page 2 current, and three are inserted: the new pages 3..5 are blank in every
// slot and text, while the old pages 3..5 shift by three to 6..8 and take their texts along. The
// first inserted page, 3, becomes current.
TEST(BookModel, PaxinanovaMovesFollowingPagesWithTheirTexts) {
    Book b = bookWithPages(5);
    b.CurrentPage = 2;
    ASSERT_TRUE(b.paxinanova(3));
    EXPECT_EQ(b.PageCount, 8);
    EXPECT_EQ(b.CurrentPage, 3);
    for (int p = 3; p <= 5; ++p) {
        for (int s = 0; s < kSlotCount; ++s) EXPECT_TRUE(b.at(p, s).empty());
        EXPECT_TRUE(b.text(p, 0).empty());
    }
    EXPECT_EQ(b.at(2, 35), "page2");
    EXPECT_EQ(b.at(6, 35), "page3");
    EXPECT_EQ(b.at(8, 35), "page5");
    EXPECT_EQ(b.text(8, 0), u"text");
}

// 98 + 1 = 99 is accepted, but a hundredth page is refused and the count stays. From 98, inserting
// two would reach 100, so the whole request is refused rather than half done.
TEST(BookModel, PaxinanovaRefusesTheHundredthPage) {
    Book b = bookWithPages(98);
    EXPECT_TRUE(b.paxinanova(1));
    EXPECT_EQ(b.PageCount, 99);
    EXPECT_FALSE(b.paxinanova(1));
    EXPECT_EQ(b.PageCount, 99);
    b = bookWithPages(98);
    EXPECT_FALSE(b.paxinanova(2));
    EXPECT_EQ(b.PageCount, 98);
}

// inicializar(4) drops the count to 0 but leaves record 2's slot 0 while clearing its slot 35. It
// takes recursos from DefaultResourceFolder and idioma from the argument. chkben returns to on,
// while chskin2 keeps its value.
TEST(BookModel, InicializarResetsSettingsButKeepsSkinSwitchesAndSlotZero) {
    Book b = bookWithPages(3);
    b.DefaultResourceFolder = "/books/res/";
    b.settings.titulo = "Old";
    b.settings.chkben = false;
    b.settings.chskin2 = true;
    b.settings.liga[3].text = "x";
    b.inicializar(4);
    EXPECT_EQ(b.PageCount, 0);
    EXPECT_EQ(b.CurrentPage, 0);
    EXPECT_EQ(b.at(2, 0), "1");
    EXPECT_TRUE(b.at(2, 35).empty());
    EXPECT_EQ(b.settings.recursos, "/books/res/");
    EXPECT_EQ(b.settings.idioma, 4);
    EXPECT_TRUE(b.settings.titulo.empty());
    EXPECT_TRUE(b.settings.chkben);
    EXPECT_TRUE(b.settings.chskin2);
    EXPECT_TRUE(b.settings.liga[3].text.empty());
    EXPECT_EQ(b.settings.corfondo, "ffffff");
    EXPECT_EQ(b.settings.cortexto, "000000");
    EXPECT_EQ(b.settings.sonvol, "100");
    EXPECT_EQ(b.settings.trpf, "100");
}
