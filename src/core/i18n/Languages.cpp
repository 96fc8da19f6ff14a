/*
 * A fixed table of the twelve built-in languages, indexed by LanguageIndex, with lookups that
 * check the index and give "" or 0 for any other. Two reverse lookups scan the table in index
 * order: one finds an index by its code, the other finds the code for a player language number.
 */
#include "i18n/Languages.h"

namespace tabrix {

namespace {

// French, Italian and German have no player language of their own and use the English one; Brazilian
// Portuguese uses the Portuguese one and its help file.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {"ESP", "Español", "Espaol1", "tabrix_es", 0},
    {"GAL", "Galego", "Galego1", "tabrix_gz", 1},
    {"CAT", "Català", "Catal1", "tabrix_cat", 2},
    {"EUS", "Euskara", "Euskara1", "tabrix_ek", 3},
    {"POR", "Português", "Portugus1", "tabrix_pt", 4},
    {"ENG", "English", "English1", "tabrix_en", 5},
    {"FRA", "Français", "Franais1", "tabrix_fr", 5},
    {"ITA", "Italiano", "Italiano1", "tabrix_it", 5},
    {"AST", "Asturianu", "Asturianu1", "tabrix_as", 6},
    {"DEU", "Deutsch", "Deusche1", "tabrix_de", 5},
    {"BRA", "Português-Brasil", "Po1", "tabrix_pt", 4},
    {"VAL", "Valencià", "Valenci1", "tabrix_va", 7},
}};

} // namespace

bool isBuiltInLanguage(int index) {
    return index >= 0 && index < kLanguageCount;
}

const LanguageInfo& languageInfo(int index) {
    // The index is not checked here: at() throws std::out_of_range for any index outside 0..11.
    return kLanguages.at(static_cast<size_t>(index));
}

std::string_view languageCode(int index) {
    return isBuiltInLanguage(index) ? languageInfo(index).code : "";
}

std::string_view languageName(int index) {
    return isBuiltInLanguage(index) ? languageInfo(index).name : "";
}

std::string_view languageHelpStem(int index) {
    return isBuiltInLanguage(index) ? languageInfo(index).helpStem : "";
}

int playerLanguageNumber(int index) {
    return isBuiltInLanguage(index) ? languageInfo(index).playerLanguage : 0;
}

// Exact byte comparison, so "eng" or "ENG " gives -1.
int languageIndexOfCode(std::string_view code) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (kLanguages[static_cast<size_t>(i)].code == code) return i;
    return -1;
}

// The first entry in table order wins. For 5 that is ENG at index 5, ahead of FRA, ITA and DEU.
// For 4 it is POR at index 4, ahead of BRA at index 10.
std::string_view playerLanguageCode(int playerLanguage) {
    for (const LanguageInfo& info : kLanguages)
        if (info.playerLanguage == playerLanguage) return info.code;
    return "";
}

} // namespace tabrix
