#pragma once
#include <QString>

namespace tabrix {

// The interface text of entry n (0..220) in the current interface language. Until the language tables
// are wired in, the English wording stands here for the entries this window uses; any other entry is
// empty, as an entry missing from a language file would be.
QString interfaceText(int n);

// The name every message box of the program carries as its title.
inline QString programTitle() {
    return QStringLiteral("Tabrix");
}

} // namespace tabrix
