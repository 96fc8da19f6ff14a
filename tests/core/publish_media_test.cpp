// Which media files an export collects from a book.
#include "publish/ExportFileList.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tabrix::publish {
namespace {

// A one-page book whose page of `type` has slot n = "/m/<n>.png" for every slot 1..41, plus extras.
Book pageWithEverySlot(int type, std::initializer_list<std::pair<int, const char*>> extra = {}) {
    // Slot 0 of the record holds the page type as text. Every other slot holds a path whose number
    // is its own slot, so any collected name maps back to the slot it came from.
    Book book;
    book.PageCount = 1;
    book.at(1, 0) = std::to_string(type);
    // The loop starts at 1 so the type in slot 0 is kept, and it stops just before kSlotCount.
    for (int s = 1; s < kSlotCount; ++s)
        book.at(1, s) = "/m/" + std::to_string(s) + ".png";
    // Extras are written after the fill, so they replace the generated path of the same slot; for
    // example, {26, "2"} overwrites "/m/26.png".
    for (const auto& [s, v] : extra)
        book.at(1, s) = v;
    return book;
}

// Gives the sorted slot numbers of the collected "/m/<n>.png" names, so the comparison does not
// depend on the order in which the list holds them.
std::vector<int> collectedSlots(const Book& book) {
    ExportFileList list;
    collectPageMedia(book, 1, list);
    std::vector<int> slots;
    for (const std::string& r : list) {
        // rfind with position 0 tests the prefix only. Names that are not generated paths, such as
        // a web address put into a slot, are skipped rather than parsed.
        if (r.rfind("/m/", 0) != 0) continue;
        // stoi reads the digits after "/m/" and stops at ".png", so "/m/18.png" gives 18.
        slots.push_back(std::stoi(r.substr(3)));
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

TEST(ExportMedia, SlotsCollectedPerType) {
    const struct {
        int type;
        std::vector<std::pair<int, const char*>> extra;
        std::vector<int> slots; // besides 14 and 36
    } cases[] = {
        {1, {}, {}},
        {3, {}, {5, 6}},
        {4, {{26, "2"}}, {18, 19, 20, 21, 22, 23, 24, 25}},
        {4, {{26, "1"}}, {}}, // statements are texts in word mode
        {7, {}, {3, 4, 5, 6, 7, 8, 9, 10}},
        {14, {}, {1, 2, 3, 4, 5, 6, 10, 11, 12}},
        {16, {{1, "/m/1.png"}}, {1}},
        {22, {}, {1, 2, 3, 4, 5, 18, 19, 20, 21, 22}},
        {44, {}, {1, 2, 3, 18, 19, 20}},
        {48, {}, {7, 8, 9, 10, 11, 19, 20, 21, 22, 23}},
        {51, {}, {4, 5}},
    };
    for (const auto& c : cases) {
        Book book = pageWithEverySlot(c.type);
        for (const auto& [s, v] : c.extra)
            book.at(1, s) = v;
        std::vector<int> expected = c.slots;
        // Slots 14 and 36 are expected for every type, so they are added here; type 3, for
        // example, expects {5, 6, 14, 36}.
        expected.push_back(14);
        expected.push_back(36);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(collectedSlots(book), expected) << "type " << c.type;
    }
}

TEST(ExportMedia, WebActivityAndSharedFiles) {
    // Only slot 1 holds a web address here; the check is that this address is left out of the
    // list.
    Book book = pageWithEverySlot(16, {{1, "http://actividades.org/x.html"}});
    ExportFileList list;
    collectPageMedia(book, 1, list);
    EXPECT_FALSE(list.contains("http://actividades.org/x.html"));

    // Two pages showing the same image collect it once; an untyped record collects nothing.
    Book two;
    // Three records share one list. Record 2 has no type and adds nothing, and the image used on
    // pages 1 and 3 is listed once.
    two.PageCount = 3;
    two.at(1, 0) = "2";
    two.at(1, slot::Image) = "/r/gato.png";
    two.at(2, slot::Image) = "/r/orphan.png"; // no type: no page
    two.at(3, 0) = "29";
    two.at(3, slot::Image) = "/r/gato.png";
    two.at(3, slot::Sound) = "/r/miau.mp3";
    ExportFileList shared;
    for (int p = 1; p <= 3; ++p)
        collectPageMedia(two, p, shared);
    // The expected names are in sorted order, not in the order the pages were visited.
    EXPECT_EQ(shared.items(), (std::vector<std::string>{"/r/gato.png", "/r/miau.mp3"}));
}

TEST(ExportMedia, BookWideMediaOnlyWhenSet) {
    BookSettings st;
    st.logo = "/r/logo.png";
    st.sonido = "/r/fondo.mp3";
    st.benson = "/r/ben.mp3";
    st.axuda = "https://axuda.org/axuda.html";
    ExportFileList list;
    collectBookMedia(st, list);
    // The order is alphabetical rather than the order of the fields, and the help address is kept
    // although it is a web address.
    EXPECT_EQ(list.items(), (std::vector<std::string>{"/r/ben.mp3", "/r/fondo.mp3", "/r/logo.png",
                                                      "https://axuda.org/axuda.html"}));
}

} // namespace
} // namespace tabrix::publish
