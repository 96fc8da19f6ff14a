// The page-type table against the export's media table, written out by hand.
#include "book/Book.h"
#include "book/PageMedia.h"
#include "pages/PageCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace tabrix;

namespace {

// Builds the inclusive list from..to, so range(3, 5) gives {3, 4, 5}, and from greater than to
// gives an empty list.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int s = from; s <= to; ++s)
        out.push_back(s);
    return out;
}

// Appends b to a copy of a, keeping order and any repeats; the table only joins ranges that do not
// overlap, such as range(1, 6) and range(13, 18) for type 21.
std::vector<int> plus(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The slots the export collects per type besides the page picture (14) and page sound (36).
const std::map<int, std::vector<int>> kExportMedia = {
    {3, {6, 5}},
    {5, {6}},
    {6, {9, 10}},
    {7, range(3, 10)},
    {8, {7, 8, 9}},
    {9, {8}},
    {11, range(1, 5)},
    {12, range(1, 18)},
    {14, {1, 2, 3, 4, 5, 6, 10, 11, 12}},
    {15, range(22, 27)},
    {17, range(1, 9)},
    {21, plus(range(1, 6), range(13, 18))},
    {22, plus(range(1, 5), range(18, 22))},
    {23, range(1, 6)},
    {24, range(19, 24)},
    {27, range(1, 8)},
    {31, range(19, 22)},
    {32, range(1, 4)},
    {35, range(1, 5)},
    {39, range(1, 12)},
    {44, {1, 2, 3, 18, 19, 20}},
    {45, {9}},
    {48, plus(range(7, 11), range(19, 23))},
    {50, {4, 5, 6, 10, 11, 12}},
    {51, {4, 5}},
};

// The set sorts the slots, drops repeats and adds 14 and 36, so expected({6, 5}) for type 3 gives
// {5, 6, 14, 36}; the comparison therefore requires mediaSlotsOfPage to return its slots ascending
// and each once.
std::vector<int> expected(std::vector<int> own) {
    std::set<int> all(own.begin(), own.end());
    all.insert(14);
    all.insert(36);
    return {all.begin(), all.end()};
}

} // namespace

// An empty record leaves every page-dependent slot unset, and a type missing from kExportMedia is
// expected to collect only 14 and 36.
TEST(PageCatalogue, EveryTypeCollectsTheMediaOfTheExportTable) {
    PageRecord record;
    for (int type = 1; type <= kPageTypeCount; ++type) {
        if (type == 4 || type == 16) continue; // the two that depend on the page, below
        const auto it = kExportMedia.find(type);
        EXPECT_EQ(mediaSlotsOfPage(type, record),
                  expected(it == kExportMedia.end() ? std::vector<int>{} : it->second))
            << "type " << type;
    }
}

// Type 4 adds slots 18 to 25 only when slot 26 holds "2", and an empty slot or "1" adds nothing;
// type 16 collects slot 1 for a local file path but not for an http address; types 0 and 52 still
// get the picture and sound slots.
TEST(PageCatalogue, MediaThatDependOnThePage) {
    PageRecord r;
    EXPECT_EQ(mediaSlotsOfPage(4, r), expected({}));
    r[26] = "1";
    EXPECT_EQ(mediaSlotsOfPage(4, r), expected({}));
    r[26] = "2";
    EXPECT_EQ(mediaSlotsOfPage(4, r), expected(range(18, 25)));
    PageRecord e;
    e[1] = "/home/ana/recursos/juego.html";
    EXPECT_EQ(mediaSlotsOfPage(16, e), expected({1}));
    e[1] = "http://example.org/juego.html";
    EXPECT_EQ(mediaSlotsOfPage(16, e), expected({}));
    EXPECT_EQ(mediaSlotsOfPage(0, e), expected({}));
    EXPECT_EQ(mediaSlotsOfPage(52, e), expected({}));
}

TEST(PageCatalogue, TypesSheetsAndMediaAreWellFormed) {
    std::set<std::string_view> identifiers, sheets;
    for (int type = 1; type <= kPageTypeCount; ++type) {
        const PageTypeInfo* info = pageTypeInfo(type);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->type, type);
        EXPECT_TRUE(identifiers.insert(info->identifier).second) << type;
        EXPECT_TRUE(sheets.insert(info->sheet).second) << type;
        EXPECT_FALSE(info->playerType.empty()) << type;
        // Starting at 0 and requiring each slot to be greater than the one before means every slot
        // is at least 1 and none repeats.
        int last = 0;
        for (const MediaSlot& m : info->media) {
            EXPECT_GT(m.slot, last) << "type " << type << ": slots in increasing order, each once";
            EXPECT_LE(m.slot, 41) << type;
            EXPECT_NE(m.slot, 36) << type; // the page sound is every page's
            last = m.slot;
        }
    }
    EXPECT_EQ(pageTypeInfo(0), nullptr);
    EXPECT_EQ(pageTypeInfo(52), nullptr);
}
