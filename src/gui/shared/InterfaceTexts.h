#pragma once
#include "shared/InterfaceTextEntries.h"

#include <QString>

#include <string_view>

namespace tabrix {

class LanguageSetting;

// The program's interface language: the current interface texts, their LanguageIndex and the player
// language number a saved book records. One for the whole program, as the texts are.
LanguageSetting& interfaceLanguage();

// Entry n (0..220) of the current interface texts.
QString interfaceText(int n);

// The program's own caption `key` in the current interface language (see ProgramCaptions).
QString programText(std::string_view key);

// What the person reads when a file cannot be read as a book (open and import), in the interface
// language, naming the file.
QString bookNotCorrectText(const QString& path);

// The name every message box of the program carries as its title.
inline QString programTitle() {
    return QStringLiteral("Tabrix");
}

} // namespace tabrix
