#pragma once
#include <string>
#include <string_view>

namespace tabrix::publish {

// The name an exported media file gets: accented letters, "ç", "ñ", "º", "ª" and spaces replaced by
// plain ASCII, all occurrences, in a fixed order. Applied to a file name without folder; the exported
// book file and the player data name every file the same way, so a file and its references agree.
std::string SanitizeFileName(std::string_view name);

// SanitizeFileName of the file-name part of a reference (everything after the last "/").
std::string exportedName(std::string_view reference);

} // namespace tabrix::publish
