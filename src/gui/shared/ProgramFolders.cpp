#include "shared/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace tabrix {

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

namespace {

bool writableFolder(const QString& folder) {
    QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

} // namespace

ProgramFolders ProgramFolders::fix(const QString& argument0, const QString& home,
                                   const QString& currentFolder, const QString& systemTemp) {
    ProgramFolders f;
    const QString program = QFileInfo(argument0).absolutePath();
    f.ProgramFolder = withSlash(program);
    // The doubled "/" after HOME is harmless and what the configuration paths have always been.
    const bool installed = f.ProgramFolder.contains(QLatin1String("/usr/"));
    f.ConfigFolder = installed ? withSlash(home) + QLatin1Char('/') : f.ProgramFolder;
    f.WorkingFolder = withSlash(currentFolder);
    // An installed program's folder is shared by every user (and writable by root, who must not leave
    // a scratch folder among the system's programs), so it never holds the temporary folder.
    if (!installed && writableFolder(f.ProgramFolder)) {
        f.TempFolder = f.ProgramFolder + QStringLiteral(".tmpkib/");
    } else {
        f.TempFolder = withSlash(systemTemp) + QStringLiteral("tabrix-%1/%2/")
                                                   .arg(static_cast<qulonglong>(getuid()))
                                                   .arg(static_cast<qlonglong>(getpid()));
    }
    return f;
}

void ProgramFolders::createTempFolder() const {
    QDir().mkpath(TempFolder);
}

void ProgramFolders::removeTempFolder() const {
    QDir dir(TempFolder);
    if (dir.exists()) dir.removeRecursively();
}

} // namespace tabrix
