#include "i18n/LanguageSetting.h"

#include "i18n/LanguageTable.h"
#include "i18n/SystemText.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tabrix {

std::string LanguageSetting::configFilePath(const std::string& configFolder, std::string_view fileName) {
    std::string path = configFolder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += fileName;
    return path;
}

int LanguageSetting::LoadLanguageSetting(const std::string& configFolder) {
    const std::string cfgPath = configFilePath(configFolder, kConfigFileName);
    if (fileExists(cfgPath)) {
        // Once a language has been chosen, lingua.lng is not looked at, even when tabrix.cfg is
        // unreadable or malformed: that gives Spanish, silently.
        playerLanguage_ = 0;
        int chosen = 0;
        const std::optional<std::vector<std::string>> lines = readTextLines(cfgPath);
        if (lines && lines->size() == 1) {
            const int found = languageIndexOfCode(lines->front());
            if (found >= 0) chosen = found;
        }
        ApplyLanguage(chosen);
        return chosen;
    }

    const std::string linguaPath = configFilePath(configFolder, kLinguaFileName);
    if (fileExists(linguaPath)) {
        // An unreadable lingua.lng counts as absent rather than leaving the interface without texts.
        if (const std::optional<std::vector<std::string>> lines = readTextLines(linguaPath)) {
            playerLanguage_ = 0;
            // Line 1 is a free heading; line k + 2 is entry k, up to entry 218. Entries 219 and 220
            // cannot be given and the entries a short file leaves out keep their texts.
            const int last = std::min(static_cast<int>(lines->size()) - 2, 218);
            for (int entry = 0; entry <= last; ++entry)
                texts_[static_cast<size_t>(entry)] = (*lines)[static_cast<size_t>(entry) + 1];
            ApplyLanguage(kLinguaIndex);
            return kLinguaIndex;
        }
    }

    ApplyLanguage(0);
    return 0;
}

std::string LanguageSetting::SetLanguage(const std::string& configFolder, int index) {
    if (!isBuiltInLanguage(index)) return "no built-in language has the index " + std::to_string(index);
    std::string content(languageCode(index));
    content += '\n';
    // A configuration that cannot be written only costs the choice at the next start.
    std::string failure = writeFileAtomic(configFilePath(configFolder, kConfigFileName), content);
    ApplyLanguage(index);
    return failure;
}

void LanguageSetting::ApplyLanguage(int index) {
    if (isBuiltInLanguage(index) && loadLanguageTable(index, texts_))
        playerLanguage_ = playerLanguageNumber(index);
    for (std::string& entry : texts_)
        entry = systemTextToUtf8(entry);
    index_ = index;
}

const std::string& LanguageSetting::text(int entry) const {
    static const std::string empty;
    if (entry < 0 || entry >= kInterfaceTextCount) return empty;
    return texts_[static_cast<size_t>(entry)];
}

std::string_view LanguageSetting::playerLanguageCode() const {
    return tabrix::playerLanguageCode(playerLanguage_);
}

} // namespace tabrix
