#pragma once
#include <array>
#include <string>
#include <string_view>

namespace tabrix {

// The twelve built-in interface languages, LanguageIndex 0..11 in the order of the language menu `popm`
// and of the list `comboidiomas`.
inline constexpr int kLanguageCount = 12;
// Entries 0..220 of every interface text table.
inline constexpr int kInterfaceTextCount = 221;
// The LanguageIndex of texts taken from the user's lingua.lng; it selects no built-in table.
inline constexpr int kLinguaIndex = 30;
// The number of player languages (0..7) that a book can record.
inline constexpr int kPlayerLanguageCount = 8;

using InterfaceTexts = std::array<std::string, kInterfaceTextCount>;

struct LanguageInfo {
    std::string_view code;     // LanguageCode: three upper-case letters, as stored in tabrix.cfg
    std::string_view name;     // the item of `comboidiomas`
    std::string_view menuItem; // the item of the language menu `popm`
    std::string_view helpStem; // entry 220 of the table: the help file without its extension
    int playerLanguage;        // what a book made in this language records (0..7)
};

// True for 0..11.
bool isBuiltInLanguage(int index);
// The built-in language of an index; index must be 0..11.
const LanguageInfo& languageInfo(int index);

// These give "" (or 0) for an index outside 0..11.
std::string_view languageCode(int index);
std::string_view languageName(int index);
std::string_view languageHelpStem(int index);
int playerLanguageNumber(int index);

// The index whose LanguageCode is exactly code (case and blanks count), or -1.
int languageIndexOfCode(std::string_view code);

// The LanguageCode that the published book gives its player for a player language number: the code of
// the language that owns the number ("ENG" for 5, which French, Italian and German share; "AST" for 6;
// "VAL" for 7). "" outside 0..7.
std::string_view playerLanguageCode(int playerLanguage);

// The language tag (BCP 47) of a player language code, for the published page's `lang`: "gl" for
// "GAL", "ca-valencia" for "VAL"; "en" for a code the player does not know, as the player then
// speaks English.
std::string_view htmlLanguageTag(std::string_view playerLanguageCode);

} // namespace tabrix
