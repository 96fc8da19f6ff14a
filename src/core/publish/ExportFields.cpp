#include "publish/ExportFields.h"

#include "util/Paths.h"

namespace tabrix::publish {

void TabSheet5Show(ExportFields& f, const Book& book, const std::string& resourceFolderName,
                   const std::string& currentFolder) {
    if (f.nlibro.empty()) f.nlibro = book.bookName;
    if (!f.nlibro.empty() && extensionOf(f.nlibro).empty()) f.nlibro += ".kib";
    if (!resourceFolderName.empty()) f.nalmacen = resourceFolderName;
    // A folder of its own beside the book: the web files never mix with the author's files, and the
    // exported book file cannot land on the book. A book never saved has no folder of its own (the
    // folder of the book opened before New is another book's).
    if (f.donde.empty()) {
        std::string base = !book.filePath.empty() ? std::string(folderOf(book.filePath)) : currentFolder;
        if (!base.empty() && base.back() != '/') base += '/';
        f.donde = base + (book.bookName.empty() ? std::string("book") : book.bookName) + "_web/";
    }
    f.adxuntos = book.settings.adxuntos;
    f.txtlicencia = book.settings.licencia;
}

void nlibroExit(ExportFields& f, Book& book) {
    if (f.nlibro.empty()) return;
    if (book.bookName.empty()) book.bookName = f.nlibro;
    if (extensionOf(f.nlibro).empty()) f.nlibro += ".kib";
}

void nlibroChange(ExportFields& f) {
    f.txthtml = f.nlibro.empty() ? std::string() : changeExtension(f.nlibro, ".html");
}

void txthtmlExit(ExportFields& f) {
    if (!f.txthtml.empty() && extensionOf(f.txthtml).empty()) f.txthtml += ".html";
}

void txtempaExit(ExportFields& f) {
    if (!f.txtempa.empty()) f.txtempa = changeExtension(f.txtempa, ".zip");
}

void empaClick(ExportFields& f) {
    if (f.empa)
        f.txtempa = f.nlibro.empty() ? std::string() : changeExtension(f.nlibro, ".zip");
    else
        f.txtempa.clear();
}

} // namespace tabrix::publish
