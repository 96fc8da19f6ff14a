#pragma once
// Qt's own texts (the file and colour dialogs, the buttons of message boxes) in the interface language,
// from the translations Qt ships (Debian: qt6-translations-l10n).

#include <QString>
#include <QStringList>

namespace tabrix {

// The Qt translation names to try for a LanguageIndex, best first ("de", "pt_BR"); a language Qt has
// no translation for falls back to the nearest one it has, the others to Qt's English.
QStringList qtTranslationNames(int languageIndex);

// Installs the Qt translation of the interface language in the application, replacing the one before.
// Returns the name loaded, or "" when none was found (Qt then speaks English).
QString followInterfaceLanguage(int languageIndex);

} // namespace tabrix
