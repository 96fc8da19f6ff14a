#pragma once
#include <string>

namespace tabrix {

// Whether a file on disk is a book file an author edits: its first element is `kib` with a version
// other than "4.1", the version of the player's exported copy (which an export may replace). Reads
// only the start of the file; a file that cannot be read is no book file.
bool isEditableBookFile(const std::string& path);

} // namespace tabrix
