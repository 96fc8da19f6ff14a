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

// True when `executable` (a folder or file path) lies inside `buildTree`. Both are compared as
// absolute, normalised paths, so "/b/tree-2" is not inside "/b/tree".
bool insideFolder(const std::string& executable, const std::string& buildTree);

// True when the running executable lies inside the build tree it was compiled in. Only such a
// program may look into the source and build trees; an installed or moved copy never does, so it
// cannot pick up files of a checkout that happens to still exist.
bool runningFromBuildTree();

// The source tree's data folder for a program run from its build tree, else "": the fallback of
// dataFolderFor.
std::string sourceDataFolder();

} // namespace tabrix
