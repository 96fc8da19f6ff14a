/*
 * Parses a text of "[key]" header lines, each followed by "CODE caption" lines, into a map that
 * holds one caption slot per built-in language. Faults are collected in `problems` and never stop
 * the parse, so a damaged file still yields every block that could be read. programCaptions parses
 * the embedded copy once, and programCaption reads from that shared table, falling back to English
 * for indices that are not built in.
 */
#include "i18n/ProgramCaptions.h"

#include "i18n/SystemText.h"
#include "util/Embedded.h"

namespace tabrix {

namespace {

// English stands in for texts that come from no built-in table.
constexpr int kFallbackLanguage = 5;

std::string lineNote(size_t line, std::string_view what) {
    return "line " + std::to_string(line) + ": " + std::string(what);
}

void checkComplete(ProgramCaptionTable& table, const std::string& key) {
    const auto& texts = table.captions[key];
    for (int i = 0; i < kLanguageCount; ++i)
        if (texts[static_cast<size_t>(i)].empty())
            table.problems.push_back("[" + key + "] has no " + std::string(languageCode(i)));
}

} // namespace

ProgramCaptionTable parseProgramCaptions(std::string_view text) {
    ProgramCaptionTable table;
    const std::vector<std::string> lines = splitTextLines(text);
    std::string key;
    // The lines of a block whose key was refused are reported once, with the key.
    bool skipping = false;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        if (line.empty() || line.front() == '#') continue;
        // A header closes the previous block, which is checked for missing languages, before the
        // new key is considered.
        if (line.front() == '[') {
            if (!key.empty()) checkComplete(table, key);
            key.clear();
            skipping = true;
            // "[a]" is the shortest accepted header; "[]" and "[a" are malformed. For a repeated
            // key, the whole second block is ignored and the first one is kept.
            if (line.size() < 3 || line.back() != ']')
                table.problems.push_back(lineNote(n + 1, "malformed key " + line));
            else if (table.captions.count(line.substr(1, line.size() - 2)))
                table.problems.push_back(lineNote(n + 1, "key given twice: " + line));
            else {
                key = line.substr(1, line.size() - 2);
                skipping = false;
                // The entry is created with twelve empty captions, so a key with no caption lines
                // still appears, and checkComplete reports all twelve languages as missing.
                table.captions[key];
                table.keys.push_back(key);
            }
            continue;
        }
        if (skipping) continue;
        // Reached only before the first header, because after any header either a key is set or
        // skipping is on.
        if (key.empty()) {
            table.problems.push_back(lineNote(n + 1, "caption outside a key"));
            continue;
        }
        // "ENG Open" gives code "ENG" (index 5) and caption "Open". "EN Open" has 'O' at position
        // 3, and "ENG " has nothing after the space, so both give -1.
        const int index = line.size() > 4 && line[3] == ' ' ? languageIndexOfCode(line.substr(0, 3)) : -1;
        if (index < 0) {
            table.problems.push_back(lineNote(n + 1, "no language code: " + line));
            continue;
        }
        std::string& slot = table.captions[key][static_cast<size_t>(index)];
        // The first caption given for a language is kept.
        if (!slot.empty()) {
            table.problems.push_back(lineNote(n + 1, "language given twice: " + line));
            continue;
        }
        slot = line.substr(4);
    }
    // The last block has no following header to close it, so it is checked here.
    if (!key.empty()) checkComplete(table, key);
    return table;
}

const ProgramCaptionTable& programCaptions() {
    // A function-local static is parsed once, on first use, and C++ makes that first
    // initialisation thread-safe. Its problems are kept in the table and not reported here.
    static const ProgramCaptionTable table = parseProgramCaptions(embedded::find("lang/captions"));
    return table;
}

std::string_view programCaption(std::string_view key, int languageIndex) {
    const auto& captions = programCaptions().captions;
    const auto it = captions.find(key);
    if (it == captions.end()) return {};
    // For example, kLinguaIndex 30 reads the English slot. The view points into the static table,
    // so it stays valid for the rest of the program.
    const int index = isBuiltInLanguage(languageIndex) ? languageIndex : kFallbackLanguage;
    return it->second[static_cast<size_t>(index)];
}

} // namespace tabrix
