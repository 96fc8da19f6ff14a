#pragma once
#include "shared/ProgramFolders.h"

#include <string>

namespace tabrix {

// The folder that holds tpl/ for the publishing commands: the program folder when tpl/ ships beside the
// executable, else the installed share folder, else the source tree's data folder (a program run from
// its build folder). Ends in "/".
std::string dataFolder(const ProgramFolders& folders);

} // namespace tabrix
