// Any bytes, opened as a book and imported as pages: the reader must never crash, write outside a
// record or leave more than 99 pages.

#include "book/BookReader.h"
#include "book/xmlparser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tabrix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Book book;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    xml::TXMLDoc doc;
    try {
        doc.LoadFromText(text);
    } catch (const xml::EXMLException&) {
        return 0;
    }
    if (doc.Nodes().Count() == 0) return 0;
    const xml::TXMLNode& root = *doc.Nodes().Item(0);

    book.BookFolder = "/books/";
    book.inicializar(0);
    LoadItem(book, root, ReadMode{});
    if (book.PageCount > kMaxPages) std::abort();

    // The same document imported into the middle of the book just read.
    const int first = size > 0 ? 1 + data[0] % 4 : 1;
    const int count = std::min(pagesInRange(root, first, first + 10), kMaxPages - book.PageCount);
    if (count > 0 && book.paxinanova(count)) {
        ReadMode mode;
        mode.fullOpen = false;
        mode.firstPage = first;
        mode.lastPage = first + 10;
        mode.fillIndex = book.CurrentPage - 1;
        mode.fillLimit = mode.fillIndex + count;
        mode.fileFolder = "/other/";
        const LoadOutcome out = LoadItem(book, root, mode);
        if (out.lastFilled > mode.fillLimit || book.PageCount > kMaxPages) std::abort();
    }
    return 0;
}
