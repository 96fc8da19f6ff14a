// The program's own captions: every key in every built-in language, and a table edited out of shape is
// reported rather than shown with gaps.
#include "i18n/Languages.h"
#include "i18n/ProgramCaptions.h"
#include "i18n/SystemText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tabrix;

TEST(ProgramCaptions, EveryKeyHasEveryLanguage) {
    const ProgramCaptionTable& table = programCaptions();
    // gtest streams the message only when the check fails, so problems.front() is read only when
    // the list is not empty.
    EXPECT_TRUE(table.problems.empty()) << table.problems.front();
    ASSERT_FALSE(table.keys.empty());
    for (const std::string& key : table.keys) {
        std::set<std::string> distinct;
        for (int i = 0; i < kLanguageCount; ++i) {
            const std::string_view text = programCaption(key, i);
            EXPECT_FALSE(text.empty()) << key << " " << languageCode(i);
            EXPECT_TRUE(isValidUtf8(text)) << key << " " << languageCode(i);
            // The substring from the first non-blank equals the whole text only when the caption
            // does not begin with a blank.
            EXPECT_EQ(text, std::string_view(text).substr(text.find_first_not_of(' '))) << key;
            distinct.insert(std::string(text));
        }
        // Translated, not copied: no key shows one text in all twelve languages.
        EXPECT_GT(distinct.size(), 1u) << key;
    }
}

// Index 5 holds the English column, as the parse check below also shows; kLinguaIndex and -1 fall
// back to the English text, and an unknown key gives an empty string.
TEST(ProgramCaptions, LookupByLanguageAndFallback) {
    struct Case {
        const char* key;
        int index;
        const char* expected;
    } cases[] = {
        {"auto_play", 5, "Automatic"}, {"auto_play", 1, "Automático"},   {"right", 6, "À droite"},
        {"right", 9, "Rechts"},        {"right", kLinguaIndex, "Right"}, // lingua.lng texts: English
        {"right", -1, "Right"},        {"no such key", 5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(programCaption(c.key, c.index), c.expected) << c.key << " " << c.index;
}

TEST(ProgramCaptions, ATableOutOfShapeIsReported) {
    // Builds a block with a "[key]" line, then one "CODE key" line for each language, leaving out
    // the code equal to skip; the default "" skips none.
    auto all = [](const char* key, const char* skip = "") {
        std::string block = std::string("[") + key + "]\n";
        for (int i = 0; i < kLanguageCount; ++i)
            if (languageCode(i) != skip) block += std::string(languageCode(i)) + " " + key + "\n";
        return block;
    };
    // Each case gives the number of problems the parser must report, one for each defect put into
    // an otherwise complete table.
    struct Case {
        const char* name;
        std::string text;
        size_t problems;
    } cases[] = {
        {"well formed, comments and CRLF", "# note\r\n\r\n" + all("a") + all("b"), 0},
        {"a language missing", all("a", "DEU"), 1},
        {"an unknown code", all("a") + "XYZ text\n", 1},
        {"a code without a caption", all("a") + "ENG\n", 1},
        {"a language twice", all("a") + "ENG again\n", 1},
        {"a key twice", all("a") + all("a"), 1},
        {"a caption before any key", "ENG lost\n" + all("a"), 1},
        {"a malformed key", "[a\n" + all("b"), 1},
    };
    for (const Case& c : cases) {
        const ProgramCaptionTable t = parseProgramCaptions(c.text);
        EXPECT_EQ(t.problems.size(), c.problems) << c.name;
    }
    // Only the single blank after the code is taken as the separator, so the second blank stays in
    // the caption stored in the English column.
    const ProgramCaptionTable t = parseProgramCaptions("[k]\nENG  two blanks kept\n");
    EXPECT_EQ(t.captions.at("k")[5], " two blanks kept");
}
