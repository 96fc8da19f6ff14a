#pragma once
#include <QString>

namespace tabrix {

// The program-wide folders, fixed once at start-up. Every one ends in "/".
struct ProgramFolders {
    QString ProgramFolder; // folder of the executable
    QString ConfigFolder;  // home folder when the program lives under "/usr/", else ProgramFolder
    QString WorkingFolder; // the current folder at start-up
    QString TempFolder;    // scratch folder of the preview; deleted at exit

    // ProgramFolder from argument 0, ConfigFolder from HOME, WorkingFolder from the current folder.
    // TempFolder is ProgramFolder + ".tmpkib/" when the program folder is writable and not under
    // "/usr/"; otherwise a folder of this user and this process under the system's temporary folder,
    // so two running programs never remove each other's files.
    static ProgramFolders fix(const QString& argument0, const QString& home, const QString& currentFolder,
                              const QString& systemTemp);

    // Creates TempFolder (and its parents); failure is ignored: the preview that needs it reports it.
    void createTempFolder() const;
    // Deletes TempFolder with everything in it, ignoring failures.
    void removeTempFolder() const;
};

// The text with one "/" at its end.
QString withSlash(const QString& folder);

} // namespace tabrix
