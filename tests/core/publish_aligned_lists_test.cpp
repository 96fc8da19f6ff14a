// Lists the player reads side by side keep their places when a slot in the middle is empty: the
// student must be checked against the answer of the question asked, not the next one's.
#include "publish/JsonBookWriter.h"
#include "publish_test_support.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tabrix::publish {
namespace {

using testing::StrictJson;

// In export mode a media path is written under the folder given here: the cases expect "/m/b.ogg"
// to come out as "r/b.ogg", keeping only the file name.
JsonBookOptions exportOptions() {
    JsonBookOptions o;
    o.exportMode = true;
    o.resourceFolderName = "r";
    o.languageCode = "ENG";
    return o;
}

// slots maps a slot number of page 1 to its value; the expected pieces must appear in the given
// order, and no key listed in absent may appear at all.
struct Case {
    const char* what;
    int type;
    std::map<int, std::string> slots;
    std::vector<std::string> expected; // pieces of the properties object, in order
    std::vector<std::string> absent = {};
};

// Each list runs up to its last filled place and keeps empty places between as "". For type 1,
// answer slot 4 makes respuestas three long, and comment slot 7 lands in place 2 of feed. For type
// 39, slot 26 set to "2" with sounds in slots 1 and 7 gives seven sound places. Rows of the
// relation, formula and choose types are joined with "||", so an empty cell still holds its
// column.
const Case kCases[] = {
    {"answers 1 and 3, a comment for answer 2 only",
     1,
     {{2, "uno"}, {4, "tres"}, {7, "non"}},
     {R"("respuestas":["uno","","tres"])", R"("feed":["","non",""])"}},
    {"no comment at all leaves the key out",
     1,
     {{2, "uno"}, {3, "dous"}},
     {R"("respuestas":["uno","dous"])"},
     {"\"feed\""}},
    {"question 2 empty, its neighbours answered",
     10,
     {{1, "Q1"}, {3, "Q3"}, {5, "A1"}, {7, "A3"}},
     {R"("preguntas":["Q1","","Q3"],"resp":["A1","","A3"])"}},
    {"an answer whose question comes later",
     10,
     {{2, "Q2"}, {6, "A2"}, {8, "A4"}},
     {R"("preguntas":["","Q2","",""],"resp":["","A2","","A4"])"}},
    {"sentence 3 alone has a sound",
     8,
     {{1, "S1"}, {3, "S3"}, {4, "v1"}, {6, "v3"}, {9, "/m/b.ogg"}},
     {R"("textos":["v1","","v3"],"sons":["","","r/b.ogg"],"respuestas":["S1","","S3"])"}},
    {"links keep their positions and targets",
     9,
     {{2, "One"}, {4, "Three"}, {9, "10"}, {11, "30"}, {19, "5"}, {21, "7"}, {5, "1"}, {7, "3"}},
     {R"("liga":["One","","Three"],"posx":["10","","30"],"posy":["5","","7"],"ir":["1","","3"])"}},
    {"texts to drag onto, one missing",
     13,
     {{1, "sun"}, {3, "ice"}, {6, "hot"}, {8, "cold"}},
     {R"("textos":["hot","","cold"],"unir":["sun","","ice"])"}},
    {"classify: a box without a name",
     6,
     {{2, "Plants"}, {3, "cat"}, {5, "oak"}, {19, "1"}, {21, "2"}, {10, "/m/tree.png"}},
     {R"("textos":["cat","","oak"],"caixas":["1","","2"])",
      R"("txcaixas":["","Plants"],"imfondo":["","r/tree.png"])"}},
    {"links list of type 28",
     28,
     {{3, "4"}, {5, "9"}, {20, "Four"}, {22, "Nine"}},
     {R"("liga":["Four","","Nine"],"ir":["4","","9"])"}},
    {"pairs of sounds: sound i with sound i + 6",
     39,
     {{26, "2"}, {1, "/m/a.ogg"}, {7, "/m/a2.ogg"}},
     {R"("sons":["r/a.ogg","","","","","","r/a2.ogg"])"}},
    {"sentences with pictures, picture 1 missing",
     48,
     {{1, "A"}, {2, "B"}, {20, "/m/b.png"}, {7, "/m/a.ogg"}},
     {R"("imaxes":["","r/b.png"],"sons":["r/a.ogg",""],"respuestas":["A","B"])"}},
    {"letters: word 2 has no picture",
     50,
     {{1, "fish"}, {2, "sun"}, {4, "/m/f.png"}, {11, "/m/s.ogg"}},
     {R"("imaxes":["r/f.png",""],"sons":["","r/s.ogg"],"palabras":["fish","sun"])"}},
    {"fractions: an empty first numerator",
     40,
     {{3, "2"}, {4, "1"}, {5, "4"}},
     {R"("numeros":["","2","1","4"])"}},
    {"memory: only picture 2", 51, {{5, "/m/b.png"}}, {R"("imaxes":["","r/b.png"])"}},
    {"symmetry: an empty row in the figure",
     36,
     {{1, "1100"}, {3, "0011"}},
     {R"("cadros":["1100","","0011"])"}},
    {"word search: a clue without its word",
     4,
     {{1, "SUN"}, {3, "FISH"}, {19, "It swims"}},
     {R"("enunciados":["","It swims",""],"palabras":["SUN","","FISH"])"}},
    {"relations: a row with an empty first cell stays a row",
     46,
     {{7, "yellow"}, {2, "ice"}, {8, "white"}, {20, "cold"}},
     {R"("palabras":["||","ice||cold"],"etiquetas":["yellow","white"])"}},
    {"relations: an empty row between two",
     46,
     {{1, "sun"}, {7, "yellow"}, {3, "ice"}, {9, "white"}},
     {R"("palabras":["sun||","||","ice||"],"etiquetas":["yellow","","white"])"}},
    {"formulae keep the columns of their characters",
     49,
     {{7, " H2O  "}, {19, "00i000"}, {1, "101111"}},
     {R"("etiquetas":[" H2O  ||00i000||101111","||||")"}},
    {"choose: a card that is not right is still a card",
     24,
     {{1, "1"}, {7, "Sun"}, {8, "Fish"}, {20, "/m/fish.png"}},
     {R"("etiquetas":["1||Sun||","||Fish||r/fish.png"])"}},
    {"complete: a gap that opens its line",
     18,
     {{7, "Red"}, {19, "is the roof."}},
     {R"("textos":["Red||||is the roof."])"}},
};

// Each case builds a one-page book whose slot 0 holds the type, then fills only the slots the case
// names, leaving the rest empty.
TEST(JsonBookWriter, RelatedListsKeepTheirPlaces) {
    for (const Case& c : kCases) {
        Book book;
        book.PageCount = 1;
        book.at(1, 0) = std::to_string(c.type);
        for (const auto& [slot, value] : c.slots)
            book.at(1, slot) = value;
        const std::string props = pageProperties(book, 1, exportOptions(), nullptr);
        std::string why;
        // The properties string must parse as strict JSON, so empty places have to be written as
        // "" and never left out.
        EXPECT_TRUE(StrictJson::valid(props, &why)) << c.what << ": " << why;
        // Searching from the end of the last match checks the pieces' order; after a miss, from
        // stays where it was, so the later pieces are still looked for and reported.
        size_t from = 0;
        for (const std::string& piece : c.expected) {
            const size_t at = props.find(piece, from);
            EXPECT_NE(at, std::string::npos) << c.what << ": no " << piece << " in " << props;
            if (at != std::string::npos) from = at + piece.size();
        }
        for (const std::string& key : c.absent)
            EXPECT_EQ(props.find(key), std::string::npos) << c.what << ": " << props;
    }
}

} // namespace
} // namespace tabrix::publish
