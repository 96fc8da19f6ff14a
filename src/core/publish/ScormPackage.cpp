/*
 * Builds the SCORM part of an export package. addScormPart puts the script and the optional
 * metadata file into the zip first, then fills a manifest template whose file list is taken from
 * the zip's entries at that moment, so both of them are listed and the manifest itself is not. A
 * file of the same name in the program's tpl/scorm/ folder takes the place of each built-in text.
 */
#include "publish/ScormPackage.h"

#include "publish/JsonText.h"
#include "util/Embedded.h"
#include "util/FileIO.h"
#include "util/Paths.h"

namespace tabrix::publish {

std::string scormManifest(std::string_view manifestTemplate, const ZipPackage& zip, const ScormInfo& info) {
    std::string files;
    // Each entry name becomes one escaped file element, and each element is followed by "\r".
    for (const auto& e : zip.entries())
        files += "<file href=\"" + htmlEscape(e.name) + "\" />\r";
    const std::string metadata =
        info.lomFile.empty()
            ? ""
            : "<adlcp:location>" + htmlEscape(fileNameOf(info.lomFile)) + "</adlcp:location>";
    // The manifest must stay well-formed XML whatever the names hold.
    std::string text(manifestTemplate);
    text = replaceAll(text, "[[ficheiros]]", files);
    // An untitled book is named by its file name instead.
    text = replaceAll(text, "[[nomekib]]",
                      htmlEscape(info.bookTitle.empty() ? info.bookFileName : info.bookTitle));
    text = replaceAll(text, "[[nomeweb]]", htmlEscape(info.pageFileName));
    text = replaceAll(text, "[[titulo]]", htmlEscape(info.pageTitle));
    text = replaceAll(text, "[[metadata]]", metadata);
    return text;
}

std::string scormScript(const std::string& programFolder) {
    if (auto onDisk = readFile(programFolder + "tpl/scorm/" + std::string(kScormScriptName))) return *onDisk;
    return std::string(embedded::find("kibscorm"));
}

void addScormPart(ZipPackage& zip, const ScormInfo& info) {
    const std::string scormFolder = info.programFolder + "tpl/scorm/";
    const std::string script(kScormScriptName);
    // A script that is missing or unreadable on disk is replaced by the built-in text, under the
    // same archive name.
    if (!zip.addFile(scormFolder + script, script))
        zip.addData(std::string(embedded::find("kibscorm")), script);
    // The metadata file goes in under its bare file name, which is the same name the manifest's
    // location element gives.
    if (!info.lomFile.empty()) zip.addFile(info.lomFile, std::string(fileNameOf(info.lomFile)));

    std::string manifestTemplate;
    if (auto onDisk = readFile(scormFolder + std::string(kManifestName)))
        manifestTemplate = std::move(*onDisk);
    else
        manifestTemplate = std::string(embedded::find("kibxml"));
    zip.addData(scormManifest(manifestTemplate, zip, info), std::string(kManifestName));
}

} // namespace tabrix::publish
