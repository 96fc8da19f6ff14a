#pragma once
#include "i18n/Languages.h"

#include <string_view>

namespace tabrix {

// The line that stands in a built-in table file for an entry built from other entries.
inline constexpr std::string_view kDerivedEntryMarker = "@derived";

// True when entry `entry` of the table of `index` is built from other entries of the same table:
// 192, 198, 202, 203, 204 and 207 in every table, and 163 and 164 in the Spanish, Galician, Catalan,
// Basque, Portuguese, English and French ones.
bool isDerivedEntry(int index, int entry);

// Fills all 221 entries from the built-in table of a LanguageIndex 0..11, with the derived entries
// built. Returns false, leaving texts untouched, for another index or a table that is not well formed.
bool loadLanguageTable(int index, InterfaceTexts& texts);

} // namespace tabrix
