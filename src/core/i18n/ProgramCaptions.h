#pragma once
#include "i18n/Languages.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The captions of the program's own components that no interface text names (the data file
// lang/captions.txt), each by a stable key in the twelve built-in languages. The 221 interface texts
// stay as they are; these only fill the places those leave.
struct ProgramCaptionTable {
    // key -> caption by LanguageIndex; a language the file does not give holds "".
    std::map<std::string, std::array<std::string, kLanguageCount>, std::less<>> captions;
    // Every key in the order of the file.
    std::vector<std::string> keys;
    // What is wrong with the text, one line each: malformed lines, unknown language codes, a language
    // given twice, a key given twice or missing a language.
    std::vector<std::string> problems;
};

// Reads a table written as lang/captions.txt is.
ProgramCaptionTable parseProgramCaptions(std::string_view text);

// The table compiled into the program.
const ProgramCaptionTable& programCaptions();

// The caption of `key` in a LanguageIndex 0..11. Texts from lingua.lng (or any other index) belong to no
// built-in language and get the English caption. "" for a key the table does not have.
std::string_view programCaption(std::string_view key, int languageIndex);

} // namespace tabrix
