// Built-in interface text tables.
//
// Each language is the UTF-8 file data/lang/<LanguageCode>.lng compiled into the program under the name
// "lang/<LanguageCode>": exactly 221 lines ending in a line feed, line n + 1 holding entry n as it stands,
// leading and trailing blanks included. An entry that the table builds from its other entries is not
// written out: its line holds only the marker "@derived" (kDerivedEntryMarker), and the loader computes
// the text. The marker must stand on exactly the derived lines of that table, so that a table edited out
// of step with the rules is refused instead of shown with shifted texts.
//
// The rules: 192 = 191 + "-2"; 198 = 16 + "-2"; 202 = 151 + "-2"; 203 = 171 + " " + 33;
// 204 = 10 + "-2 " ("-2" in Asturian and Valencian); 207 = 13 + "-2"; and, in the Spanish, Galician,
// Catalan, Basque, Portuguese, English and French tables, 163 = 149 + "-2" and 164 = 25 + "-2". The
// other five tables spell 163 and 164 out.

#include "i18n/LanguageTable.h"

#include "i18n/SystemText.h"
#include "util/Embedded.h"

#include <string>
#include <vector>

namespace tabrix {

namespace {

bool derivesLinksAndTags(int index) {
    const std::string_view code = languageCode(index);
    return code == "ESP" || code == "GAL" || code == "CAT" || code == "EUS" || code == "POR" ||
           code == "ENG" || code == "FRA";
}

std::string_view pairsSuffix(int index) {
    const std::string_view code = languageCode(index);
    return (code == "AST" || code == "VAL") ? "-2" : "-2 ";
}

std::string derivedText(int index, int entry, const InterfaceTexts& t) {
    switch (entry) {
    case 163:
        return t[149] + "-2";
    case 164:
        return t[25] + "-2";
    case 192:
        return t[191] + "-2";
    case 198:
        return t[16] + "-2";
    case 202:
        return t[151] + "-2";
    case 203:
        return t[171] + " " + t[33];
    case 204:
        return t[10] + std::string(pairsSuffix(index));
    case 207:
        return t[13] + "-2";
    default:
        return {};
    }
}

} // namespace

bool isDerivedEntry(int index, int entry) {
    if (!isBuiltInLanguage(index)) return false;
    switch (entry) {
    case 192:
    case 198:
    case 202:
    case 203:
    case 204:
    case 207:
        return true;
    case 163:
    case 164:
        return derivesLinksAndTags(index);
    default:
        return false;
    }
}

bool loadLanguageTable(int index, InterfaceTexts& texts) {
    if (!isBuiltInLanguage(index)) return false;
    const std::string_view data = embedded::find("lang/" + std::string(languageCode(index)));
    if (data.empty() || data.back() != '\n') return false;
    const std::vector<std::string> lines = splitTextLines(data);
    if (lines.size() != static_cast<size_t>(kInterfaceTextCount)) return false;

    InterfaceTexts table;
    for (int entry = 0; entry < kInterfaceTextCount; ++entry) {
        const std::string& line = lines[static_cast<size_t>(entry)];
        if ((line == kDerivedEntryMarker) != isDerivedEntry(index, entry)) return false;
        table[static_cast<size_t>(entry)] = line;
    }
    // The sources of derived entries are never derived themselves, so the order does not matter.
    for (int entry = 0; entry < kInterfaceTextCount; ++entry)
        if (isDerivedEntry(index, entry))
            table[static_cast<size_t>(entry)] = derivedText(index, entry, table);
    texts = std::move(table);
    return true;
}

} // namespace tabrix
