#include "publish/ExportBookWriter.h"

#include "book/BookWriter.h"
#include "publish/SanitizeFileName.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <utility>

namespace tabrix::publish {

std::vector<std::string> exportedAttachments(const std::vector<std::string>& adxuntos) {
    std::vector<std::string> out;
    for (const std::string& a : adxuntos)
        if (fileExists(a)) out.push_back(exportedName(a));
    return out;
}

std::string exportBookText(Book& book, const std::string& resourceFolderName) {
    BookFileFormat format;
    format.version = "4.1";
    format.mediaName = [](std::string_view ref) { return exportedName(ref); };
    format.exported = true;
    format.exportedResourceFolder = resourceFolderName;

    // The writer joins the attachment list as it stands; give it the exported names for this one
    // text and put the author's list back whatever happens.
    struct Restore {
        std::vector<std::string>& list;
        std::vector<std::string> saved;
        ~Restore() { list = std::move(saved); }
    } restore{book.settings.adxuntos, book.settings.adxuntos};
    book.settings.adxuntos = exportedAttachments(restore.saved);
    return bookFileText(book, format);
}

std::string ExportBookWriter(Book& book, const std::string& path, const std::string& resourceFolderName) {
    std::string text;
    try {
        text = exportBookText(book, resourceFolderName);
    } catch (const std::exception& e) {
        return e.what();
    }
    if (std::string err = writeFileAtomic(path, text); !err.empty()) return path + ": " + err;
    return {};
}

} // namespace tabrix::publish
