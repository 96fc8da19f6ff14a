#include "OpenBook.h"

#include "book/BookReader.h"
#include "resources/ResourceFolder.h"

#include <cstdio>

namespace tabrix {

bool openBook(Book& book, const std::string& path) {
    const ReadResult r = cargar(book, path);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", r.message.c_str());
        if (!r.detail.empty()) std::fprintf(stderr, "%s\n", r.detail.c_str());
        return false;
    }
    if (auto folder = ResolveResourceFolder(book.settings.recursos, book.BookFolder)) book.settings.recursos = *folder;
    return true;
}

} // namespace tabrix
