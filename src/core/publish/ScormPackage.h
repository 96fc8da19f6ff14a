#pragma once
#include "publish/ZipPackage.h"

#include <string>

namespace tabrix::publish {

inline constexpr std::string_view kScormScriptName = "scormkib.js";
inline constexpr std::string_view kManifestName = "imsmanifest.xml";

struct ScormInfo {
    std::string programFolder; // ends in "/"; tpl/scorm/ there overrides the built-in files
    std::string lomFile;       // edlomes: metadata file, may be empty
    std::string bookTitle;     // txttitulo
    std::string bookFileName;  // nlibro
    std::string pageFileName;  // txthtml
    std::string pageTitle;     // title of the web page; empty when no page is made
};

// The manifest text from a template: the file list of the package, names and the metadata location.
std::string scormManifest(std::string_view manifestTemplate, const ZipPackage& zip, const ScormInfo& info);

// The SCORM script: the program's tpl/scorm/scormkib.js when there is one, else the built-in one.
std::string scormScript(const std::string& programFolder);

// Adds the SCORM script, the metadata file and the manifest (listing every entry added so far) to the
// package.
void addScormPart(ZipPackage& zip, const ScormInfo& info);

} // namespace tabrix::publish
