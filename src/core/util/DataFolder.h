#pragma once
#include <string>

namespace tabrix {

// The folder that holds the player template folder tpl/ (html.tlm, sckib/, scorm/), ending in "/".
// Looked for, in this order: the program's own folder, its share folder (../share/tabrix, an installed
// program), then `fallback` (the source tree's data folder, for a program run from its build folder).
// When none holds tpl/, the program's folder: the export then reports the missing template.
std::string dataFolderFor(const std::string& programFolder, const std::string& fallback);

// The folder of the running executable, ending in "/" (empty when it cannot be told).
std::string executableFolder();

} // namespace tabrix
