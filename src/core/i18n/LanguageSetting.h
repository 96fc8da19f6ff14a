#pragma once
#include "i18n/Languages.h"

#include <string>
#include <string_view>

namespace tabrix {

inline constexpr std::string_view kConfigFileName = "tabrix.cfg";
inline constexpr std::string_view kLinguaFileName = "lingua.lng";

// The interface language of the running program: the current InterfaceTexts, the LanguageIndex they
// came from and the player language number that books record. This is the part without widgets; the
// window calls cambiacomboidiomas and cambiartextos after LoadLanguageSetting, SetLanguage or
// ApplyLanguage.
class LanguageSetting {
  public:
    // Chooses the language at start-up from the files in configFolder: tabrix.cfg when it exists (its one
    // line must be exactly a LanguageCode, anything else gives Spanish), else the texts of lingua.lng
    // (lines 2..220 into entries 0..218, index kLinguaIndex), else Spanish. Writes nothing. Returns the
    // index applied.
    int LoadLanguageSetting(const std::string& configFolder);

    // The user's choice of a built-in language: saves its code as the only line of tabrix.cfg (written
    // through a temporary file and a rename, so a failed write leaves the old file whole) and applies it.
    // Returns "" on success, else why the file could not be written; the language is applied all the
    // same. An index outside 0..11 changes nothing and is reported the same way.
    std::string SetLanguage(const std::string& configFolder, int index);

    // Loads the built-in table of an index 0..11 and its player language number; any other index keeps
    // the texts as they are. Then brings every entry to UTF-8.
    void ApplyLanguage(int index);

    const InterfaceTexts& texts() const { return texts_; }
    // Entry 0..220 of the current texts; "" for a number outside the table.
    const std::string& text(int entry) const;
    // The LanguageIndex last applied: 0..11, or kLinguaIndex for lingua.lng.
    int languageIndex() const { return index_; }
    int playerLanguage() const { return playerLanguage_; }
    // The code the published book gives its player (see playerLanguageCode).
    std::string_view playerLanguageCode() const;

    // configFolder joined with a file name; ConfigFolder ends in "/", but a folder without it is
    // accepted too.
    static std::string configFilePath(const std::string& configFolder, std::string_view fileName);

  private:
    InterfaceTexts texts_{};
    int index_ = 0;
    int playerLanguage_ = 0;
};

} // namespace tabrix
