#include "publish/PublishFolders.h"

#include "util/DataFolder.h"

#ifndef TABRIX_DATA_DIR
#define TABRIX_DATA_DIR ""
#endif

namespace tabrix {

std::string dataFolder(const ProgramFolders& folders) {
    return dataFolderFor(folders.ProgramFolder.toStdString(), TABRIX_DATA_DIR);
}

} // namespace tabrix
