/*
 * Opens a book for the command-line tools in three steps. cargar reads it, and a failure prints
 * its message (and its detail when there is one) on stderr and returns false. When
 * ResolveResourceFolder finds a folder for `recursos`, that folder replaces it; otherwise the
 * value read from the file stays. Media the reader reports as missing are listed on stderr, and
 * the book still counts as opened.
 */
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
    if (auto folder = ResolveResourceFolder(book.settings.recursos, book.BookFolder))
        book.settings.recursos = *folder;
    if (!r.missingMedia.empty()) {
        std::fprintf(stderr,
                     "%s: these media files were found neither where the book says nor in its "
                     "resources folder:\n",
                     path.c_str());
        for (const std::string& m : r.missingMedia)
            std::fprintf(stderr, "  %s\n", m.c_str());
    }
    return true;
}

} // namespace tabrix
