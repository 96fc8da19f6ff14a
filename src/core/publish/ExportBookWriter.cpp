/*
 * Builds and writes the player's book file for an export. The text comes from bookFileText with a
 * format that maps each media reference to its exported name and keeps only attachments that exist
 * on disk. ExportBookWriter turns a failure while building or writing into a returned reason.
 */
#include "publish/ExportBookWriter.h"

#include "book/BookWriter.h"
#include "publish/SanitizeFileName.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <exception>
#include <utility>

namespace tabrix::publish {

std::vector<std::string> exportedAttachments(const std::vector<std::string>& adxuntos) {
    std::vector<std::string> out;
    for (const std::string& a : adxuntos)
        if (fileExists(a)) out.push_back(exportedName(a));
    return out;
}

std::string exportBookText(const Book& book, const std::string& resourceFolderName) {
    BookFileFormat format;
    format.version = "4.1";
    format.mediaName = [](std::string_view ref) { return exportedName(ref); };
    format.exported = true;
    format.exportedResourceFolder = resourceFolderName;

    std::vector<std::string> attached;
    for (const std::string& a : book.settings.adxuntos)
        if (fileExists(a)) attached.push_back(a);
    format.attachments = std::move(attached);
    return bookFileText(book, format);
}

std::string ExportBookWriter(const Book& book, const std::string& path,
                             const std::string& resourceFolderName) {
    std::string text;
    try {
        text = exportBookText(book, resourceFolderName);
    } catch (const std::exception& e) {
        // When building the text throws, its message is returned and no file is touched.
        return e.what();
    }
    if (std::string err = writeFileAtomic(path, text); !err.empty()) return path + ": " + err;
    return {};
}

} // namespace tabrix::publish
