// Splitting UTF-8 text into its characters, as the formula rows count their columns.
#include "text/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tabrix;

namespace {

struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> characters;
};

class Utf8Characters : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Characters, SplitsAtEveryCodePointAndJoinsBackByteForByte) {
    const Case& c = GetParam();
    const std::vector<std::string> got = utf8Characters(c.text);
    EXPECT_EQ(got, c.characters);
    std::string joined;
    for (const std::string& s : got)
        joined += s;
    EXPECT_EQ(joined, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Characters,
    ::testing::Values(Case{"empty", "", {}}, Case{"ascii", "x=1", {"x", "=", "1"}},
                      // two, three and four bytes
                      Case{"multibyte",
                           "a\xC3\xB1\xE2\x82\xAC\xF0\x9F\x98\x80",
                           {"a", "\xC3\xB1", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}},
                      // a continuation byte alone and a lead byte cut short stay characters of their own
                      Case{"stray continuation",
                           "a\x80"
                           "b",
                           {"a", "\x80", "b"}},
                      Case{"cut short",
                           "\xE2\x82"
                           "b",
                           {"\xE2\x82", "b"}},
                      Case{"lead at the end", "b\xF0", {"b", "\xF0"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

} // namespace
