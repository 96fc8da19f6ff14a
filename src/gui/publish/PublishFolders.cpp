/*
 * Resolves the publishing data folder from the program folder, falling back to the source tree's.
 */
#include "publish/PublishFolders.h"

#include "util/DataFolder.h"

namespace tabrix {

std::string dataFolder(const ProgramFolders& folders) {
    return dataFolderFor(folders.ProgramFolder.toStdString(), sourceDataFolder());
}

} // namespace tabrix
