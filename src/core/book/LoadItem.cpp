// LoadItem: walks a parsed book into the Book, for an open and for a page import alike.

#include "book/BookReader.h"
#include "book/PageElementReader.h"
#include "book/SettingsReader.h"
#include "book/xmlparser.h"

#include <algorithm>

namespace tabrix {

namespace {

bool isElement(const xml::TXMLNode& n, std::string_view name) {
    return n.Kind() == xml::NodeKind::Element && n.Name() == name;
}

bool rootIsReadable(const xml::TXMLNode& root) {
    return root.HasAttributes() && root.ChildCount() > 0;
}

// Visits the `paxina` elements of one `libro` that lie in first..last (counted from 1 in document
// order) and hands each to take; stops early when take returns false. Returns false when stopped.
template <class F> bool eachPageInRange(const xml::TXMLNode& libro, int first, int last, F&& take) {
    int counter = 0;
    for (int i = 0; i < libro.ChildCount(); ++i) {
        const xml::TXMLNode& p = *libro.Child(i);
        if (!isElement(p, "paxina")) continue;
        ++counter;
        if (counter > last) break;
        if (counter < first) continue;
        if (!take(p)) return false;
    }
    return true;
}

void readPage(Book& book, int n, const xml::TXMLNode& paxina, const std::string& readPrefix) {
    // A record keeps whatever an earlier book left in it; a page of the file starts from nothing, so
    // that a page without `texto` does not show another book's text.
    PageRecord& rec = book.record(n);
    PageTexts& texts = book.texts(n);
    for (std::string& s : rec)
        s.clear();
    for (std::u16string& t : texts)
        t.clear();
    reader::PageElementReader r(rec, texts, readPrefix);
    for (int i = 0; i < paxina.ChildCount(); ++i) {
        const xml::TXMLNode& e = *paxina.Child(i);
        if (e.Kind() == xml::NodeKind::Element) r.read(e);
    }
}

} // namespace

int pagesInRange(const xml::TXMLNode& root, int first, int last) {
    if (!rootIsReadable(root)) return 0;
    int count = 0;
    for (int i = 0; i < root.ChildCount(); ++i) {
        const xml::TXMLNode& c = *root.Child(i);
        if (!isElement(c, "libro")) continue;
        eachPageInRange(c, first, last, [&](const xml::TXMLNode&) {
            ++count;
            return count < kMaxPages;
        });
        if (count >= kMaxPages) break;
    }
    return count;
}

LoadOutcome LoadItem(Book& book, const xml::TXMLNode& root, const ReadMode& mode) {
    LoadOutcome out;
    out.firstFilled = std::max(mode.fillIndex, 0) + 1;
    std::string readPrefix = mode.fullOpen ? book.BookFolder : mode.fileFolder;
    const int limit = std::min(mode.fillLimit, kMaxPages);
    int fill = std::max(mode.fillIndex, 0);

    if (rootIsReadable(root)) {
        for (int i = 0; i < root.ChildCount(); ++i) {
            const xml::TXMLNode& c = *root.Child(i);
            if (isElement(c, "config")) {
                if (mode.fullOpen)
                    reader::readSettings(book, c, readPrefix);
                else
                    reader::readImportedResourceFolder(c, mode.fileFolder, readPrefix);
            } else if (isElement(c, "libro")) {
                eachPageInRange(c, mode.firstPage, mode.lastPage, [&](const xml::TXMLNode& p) {
                    if (fill >= limit) return false;
                    ++fill;
                    readPage(book, fill, p, readPrefix);
                    return true;
                });
            }
        }
    }

    out.lastFilled = fill;
    out.readPrefix = readPrefix;
    if (mode.fullOpen) {
        book.PageCount = static_cast<uint8_t>(std::clamp(fill, 0, kMaxPages));
        book.CurrentPage = book.PageCount > 0 ? 1 : 0;
    } else if (!readPrefix.empty()) {
        // Pages of an older book name their media inside its resources folder: offer that folder.
        book.DefaultResourceFolder = readPrefix;
    }
    return out;
}

} // namespace tabrix
