// Whole book files compared byte for byte with files checked by hand line by line.
// Run with TABRIX_UPDATE_GOLDEN=1 to rewrite them after a deliberate format change, then read the diff.

#include "book_test_support.h"
#include "book/BookWriter.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <vector>

using namespace tabrix;
using namespace tabrix::booktest;

namespace {

// One page of the golden book: its type, the slots set ("a-b" a range, "k" one slot, each getting
// the text "t<type>s<slot>"; "k=v" a given value) and its wide texts.
struct GoldenPage {
    // Page type, stored in slot 0 as decimal text before the slots are filled.
    int type;
    // Space-separated tokens read by setSlots in order, so a later token for the same slot
    // overwrites an earlier one.
    const char* slots;
    // Stored at text indexes 0, 1, 2 and so on; an empty list leaves the page's texts as they are.
    std::vector<std::u16string> texts;
};

// One entry per type from 1 to 51, in order, which the test confirms through PageCount.
// all_types.kibe depends on this order and on every slot string, so any edit here needs the golden
// file rewritten.
const std::vector<GoldenPage> kAllTypes = {
    {1, "2-9 19-22 14 33 31=1 32=1 34 35 36 37=1 38 39 40 41", {u"Choose the right answers"}},
    {2, "8 9 10 11 18 19 21=1 30=1 14 15=1 28 29 33", {u"A text <b>beside</b> the image"}},
    {3, "6 3 9=4 10=5 4 8=1", {}},
    {4, "1-8 18-25 9 10 11 28 26=2", {}},
    {5, "6 8 9 29 2 4", {u"Look through"}},
    {6, "9 27 10 28 3-8 19-24 1 2 26=1", {}},
    {7, "9 27 10 28 1 2 3-8 19-24 18 11=1 26=2", {}},
    {8, "1-9", {}},
    {9, "8 2-7 9-11 19-21", {u"Click a link"}},
    {10, "26=1 1-8", {}},
    {11, "26=1 1-10", {}},
    {12, "29=0 1-24", {}},
    {13, "1-10", {}},
    {14, "1-12 18", {}},
    {15, "18 19 7-12 22-27 21=1", {u"one", u"two", u"three", u"four", u"five", u"six"}},
    {16, "1 17 6 33 18 2 3 7", {}},
    {17, "1-6 18 29 28", {}},
    {18, "26 1-12 19-24", {}},
    {19, "2 6 26 8 14 33", {u"Secret"}},
    {20, "26 1-12 19-24", {}},
    {21, "29=0 1-6 13-24", {}},
    {22, "26 1-10 18-22", {}},
    {23, "26 1-12 19-24", {}},
    {24, "1-12 18-24", {}},
    {25, "26 8 2 3", {u"What time is it?"}},
    {26, "26 8 2-5", {}},
    {27, "1-8", {}},
    {28, "3-12 20-29", {}},
    {29, "30=1 18 19 26 8", {u"Some text"}},
    {30, "26 18 1-12 19-24 14 15=1 28 29 33", {}},
    {31, "6 18 1-4 7-10 19-22", {}},
    {32, "26 1-4", {}},
    {33, "26 8 2 3", {}},
    {34, "8 26 1", {}},
    {35, "8 1-6", {}},
    {36, "8 18=1 26=1 1-7", {}},
    {37, "1-6", {u"Pyramid"}},
    {38, "8 2 30=1 18 19 3 20 14 33", {u"Template"}},
    {39, "26=1 1-12 18-24 28 29", {}},
    {40, "26 8 2-7", {}},
    {41, "26 8 18=1 2 3", {}},
    {42, "8", {u"root\n[o] branch\nleaf"}},
    {43, "1 19", {u"Orthography"}},
    {44, "1-3 6-8 18-20", {}},
    {45, "8 26 9", {u"Dictation"}},
    {46, "1 2 4 5 6 7-12 19-24", {}},
    {47, "1 3-9 19-25", {}},
    {48, "1-5 7-11 19-23 26=1", {}},
    {49, "26=1 1-12 19-24", {}},
    {50, "1-6 10-12", {}},
    {51, "1 2 4 5 8=1 26=1 11=1", {}},
};

// Example: for type 4, "1-3 26=2" sets slots 1 to 3 to "t4s1", "t4s2" and "t4s3", and sets slot 26
// to "2". A reversed range such as "9-2" sets nothing, and std::stoi throws on a token that does
// not start with digits.
void setSlots(Book& b, int page, int type, const std::string& slots) {
    std::istringstream in(slots);
    std::string token;
    while (in >> token) {
        // A value token is checked first, so "31=1" is never read as a slot number; its value is
        // everything after the first '='.
        const auto eq = token.find('=');
        if (eq != std::string::npos) {
            b.at(page, std::stoi(token.substr(0, eq))) = token.substr(eq + 1);
            continue;
        }
        const auto dash = token.find('-');
        // With no dash, substr(0, npos) is the whole token, so "14" gives from = to = 14 and sets
        // one slot.
        const int from = std::stoi(token.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(token.substr(dash + 1));
        for (int k = from; k <= to; ++k)
            b.at(page, k) = "t" + std::to_string(type) + "s" + std::to_string(k);
    }
}

// TABRIX_FIXTURES names the fixtures folder; the golden files sit in its golden subfolder.
std::string goldenPath(const char* name) {
    return std::string(TABRIX_FIXTURES) + "/golden/" + name;
}

// When TABRIX_UPDATE_GOLDEN is set to any value, the file is overwritten with the text and the
// test passes without a comparison.
void expectGolden(const std::string& text, const char* name) {
    const std::string path = goldenPath(name);
    if (std::getenv("TABRIX_UPDATE_GOLDEN")) {
        // An empty string from writeFileAtomic means success; any other string is its error text
        // and fails the test.
        ASSERT_EQ(writeFileAtomic(path, text), "");
        return;
    }
    auto golden = readFile(path);
    // A missing or unreadable golden file fails here and reports its path, before any comparison.
    ASSERT_TRUE(golden) << path;
    // Line by line first, so a difference points at its line.
    std::istringstream want(*golden), got(text);
    std::string w, g;
    // Only the lines the golden file has are walked, so extra output after them is not seen here.
    for (int line = 1; std::getline(want, w); ++line) {
        ASSERT_TRUE(std::getline(got, g)) << "output ends before line " << line;
        ASSERT_EQ(g, w) << "line " << line;
    }
    // Catches extra trailing output and a difference in the final newline, which the line loop
    // misses.
    EXPECT_EQ(text, *golden);
}

} // namespace

// Writes one page of every type, with its listed slots and texts, and compares the whole file with
// all_types.kibe. It then checks that writing changed no page record or text in the book.
TEST(BookWriterGolden, OnePageOfEveryType) {
    Book b = newBook();
    for (const GoldenPage& golden : kAllTypes) {
        // paxinanova(1) adds a page after the current one and makes it current, so CurrentPage is
        // the new page's number.
        ASSERT_TRUE(b.paxinanova(1));
        const int page = b.CurrentPage;
        b.at(page, 0) = std::to_string(golden.type);
        setSlots(b, page, golden.type, golden.slots);
        for (size_t i = 0; i < golden.texts.size(); ++i)
            b.text(page, static_cast<int>(i)) = golden.texts[i];
    }
    ASSERT_EQ(b.PageCount, 51);
    // A full copy taken before writing, so each record and text can be compared after
    // bookFileText.
    const Book before = b;
    expectGolden(bookFileText(b), "all_types.kibe");
    // Escaping, the "-" labels of Relations and the default of Memory touch the writer's copy only.
    for (int page = 1; page <= b.PageCount; ++page) {
        EXPECT_EQ(b.record(page), before.record(page)) << "page " << page;
        EXPECT_EQ(b.texts(page), before.texts(page)) << "page " << page;
    }
}

// Sets every setting to a chosen value, including texts with &, a zero-padded and a signed
// position, and non-ASCII characters, on a book without pages. The whole file is compared with
// settings.kibe.
TEST(BookWriterGolden, EverySetting) {
    Book b = newBook();
    BookSettings& s = b.settings;
    s.tag = "animals, farm";
    s.recursos = "/home/u/books/farm/";
    s.idioma = 3;
    s.licencia = "CC BY-SA 4.0";
    s.adxuntos = {"/home/u/books/farm/guide.pdf", "/home/u/books/farm/notes.txt"};
    s.modo = "2";
    s.corfondo = "FFEEDD";
    s.corbanda = "112233";
    s.chbanda = true;
    s.cornavega = "445566";
    s.chbarra = true;
    s.cormensaxes = "778899";
    s.cortexto = "AABBCC";
    s.titulo = "Farm animals";
    s.subtitulo = "Sounds & names";
    s.autor = "Ana Pérez";
    s.iden = "ISBN 978-0";
    s.logo = "/home/u/books/farm/logo.png";
    s.saltologo = "https://example.org/?a=1&b=2";
    s.imaxefondo = "/home/u/books/farm/field.jpg";
    s.fondox = "007";
    s.fondoy = "-12";
    s.trpf = "60";
    s.imbarra = "/home/u/books/farm/bar.png";
    s.aspectosup = "/home/u/books/farm/top.png";
    s.aspectoinf = "/home/u/books/farm/bottom.png";
    s.axuda = "/home/u/books/farm/help.htm";
    s.pel = true;
    s.informe = true;
    s.botonson = true;
    s.maximizar = true;
    s.desordenar = true;
    s.sonido = "/home/u/books/farm/music.mp3";
    s.sonvol = "80";
    s.chkrepiteson = true;
    s.correcto = "Well done!";
    s.benson = "/home/u/books/farm/yes.mp3";
    s.incorrecto = "Try again";
    s.malson = "/home/u/books/farm/no.mp3";
    s.chkmal = false;
    s.caracteres = "ñçá";
    s.chhorizontal = true;
    s.chdereita = true;
    // Every menu link except index 5 gets its own label and target, so the golden file shows both
    // the written links and the skipped one.
    for (int i = 0; i < kMenuLinkCount; ++i) {
        if (i == 5) continue; // an empty entry writes no line
        s.liga[i] = {"Link " + std::to_string(i), "page" + std::to_string(i) + ".html"};
    }
    s.final_ = "https://example.org/end";
    expectGolden(bookFileText(b), "settings.kibe");
}
