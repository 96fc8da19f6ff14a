#include "book/BookReader.h"

#include "book/MovedMedia.h"
#include "book/PageList.h"
#include "book/xmlparser.h"
#include "text/Utf.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <memory>
#include <new>

namespace tabrix {

namespace {

constexpr const char* kUnreadable = "The file cannot be read.";
constexpr const char* kUnexpected = "Unexpected error while reading the book.";
constexpr const char* kNoBook = "The file holds no book (its first element is not kib).";

ReadResult failure(const std::string& path, std::string detail) {
    return ReadResult{false, notCorrectMessage(path), std::move(detail), {}};
}

ReadResult refusal(std::string why) {
    return ReadResult{false, std::move(why), {}, {}};
}

// A declared "utf-8", in any letter case, is taken at its word; anything else (no declaration
// included) is ISO-8859-1.
bool declaresUtf8(const xml::TXMLDoc& doc) {
    return asciiLower(doc.Declaration().Encoding()) == "utf-8";
}

// Reads and parses a book file. Throws EXMLException on a parse error.
ReadResult parseBookFile(xml::TXMLDoc& doc, const std::string& path) {
    std::optional<std::string> data = readFile(path);
    if (!data) return failure(path, kUnreadable);
    doc.LoadFromText(*data);
    if (!declaresUtf8(doc)) {
        const std::string converted = latin1ToUtf8(*data);
        data.reset();
        doc.LoadFromText(converted);
    }
    return {};
}

// Parses and reports every failure as a value, never as an exception.
ReadResult parseBookFileSafely(xml::TXMLDoc& doc, const std::string& path) {
    try {
        return parseBookFile(doc, path);
    } catch (const std::exception& e) {
        return failure(path, e.what());
    } catch (...) {
        return failure(path, kUnexpected);
    }
}

// The book element of a parsed document: its first top-level node when that is `kib`.
const xml::TXMLNode* bookRoot(const xml::TXMLDoc& doc) {
    if (doc.Nodes().Count() == 0) return nullptr;
    const xml::TXMLNode* first = doc.Nodes().Item(0);
    if (first->Kind() != xml::NodeKind::Element || first->Name() != "kib") return nullptr;
    return first;
}

// A page number typed into a range edit: digits with optional spaces around them.
bool parsePageNumber(std::string_view text, int& out) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

std::string notCorrectMessage(const std::string& path) {
    return "O arquivo :: " + std::string(fileNameOf(path)) + " :: non é correcto. Comprobe a sintaxi";
}

ReadResult cargar(Book& book, const std::string& path, int languageIndex) {
    // Read into a book of its own: the open book is replaced only by a file that is a book, so a wrong
    // choice in the open dialog costs nothing.
    ReadResult result;
    try {
        auto fresh = std::make_unique<Book>();
        fresh->BookFolder = std::string(folderOf(path));
        fresh->DefaultResourceFolder = fresh->BookFolder;
        fresh->inicializar(languageIndex);
        fresh->bookName = std::string(baseNameOf(path));
        fresh->filePath = path;

        xml::TXMLDoc doc;
        result = parseBookFileSafely(doc, path);
        if (!result.ok) return result;
        const xml::TXMLNode* root = bookRoot(doc);
        // An empty file, a web page or another program's XML is no book, whatever the parser made of it.
        if (root == nullptr) return failure(path, kNoBook);
        fresh->CurrentPage = 0;
        fresh->PageCount = 0;
        LoadItem(*fresh, *root, ReadMode{});
        result.missingMedia = findMovedMedia(*fresh);
        book = std::move(*fresh);
    } catch (const std::exception& e) {
        result = failure(path, e.what());
    } catch (...) {
        result = failure(path, kUnexpected);
    }
    return result;
}

ImportProposal paraengadir(const std::string& path) {
    ImportProposal proposal;
    try {
        xml::TXMLDoc doc;
        proposal.result = parseBookFileSafely(doc, path);
        if (!proposal.result.ok) return proposal;
        const xml::TXMLNode* root = bookRoot(doc);
        if (root != nullptr && root->ChildCount() >= 2) proposal.last = root->Child(1)->ChildCount();
    } catch (...) {
        proposal.result = failure(path, kUnexpected);
    }
    return proposal;
}

ImportResult engadir(Book& book, const std::string& path, const std::string& first, const std::string& last) {
    ImportResult r;
    if (path.empty()) {
        r.result.ok = false; // nothing chosen yet: nothing to do, nothing to say
        return r;
    }
    int from = 0, to = 0;
    if (blank(first) || blank(last)) {
        r.refusal = ImportResult::Refusal::NoRange;
        r.result = refusal("No pages imported: give the first and the last page.");
        return r;
    }
    if (!parsePageNumber(first, from) || !parsePageNumber(last, to)) {
        r.refusal = ImportResult::Refusal::NotNumbers;
        r.result = refusal("No pages imported: the first and the last page must be numbers.");
        return r;
    }
    r.last = to;
    r.from = from;
    r.to = to;
    if (from < 1) {
        r.refusal = ImportResult::Refusal::FirstBelowOne;
        r.result = refusal("No pages imported: the first page must be 1 or more.");
        return r;
    }
    if (from > to) {
        r.refusal = ImportResult::Refusal::Inverted;
        r.result = refusal("No pages imported: the first page comes after the last one.");
        return r;
    }
    if (book.PageCount >= kMaxPages) {
        r.refusal = ImportResult::Refusal::BookFull;
        r.result = refusal("No pages imported: the book already has 99 pages.");
        return r;
    }

    try {
        xml::TXMLDoc doc;
        r.result = parseBookFileSafely(doc, path);
        if (!r.result.ok) return r;
        const xml::TXMLNode* root = bookRoot(doc);
        if (root == nullptr) {
            r.refusal = ImportResult::Refusal::NoBook;
            r.result = refusal("No pages imported: the file holds no book.");
            return r;
        }
        // Only the pages the file has in the range are inserted, and no more than the book has room for.
        const int room = kMaxPages - book.PageCount;
        const int count = std::min(pagesInRange(*root, from, to), room);
        if (count <= 0) {
            r.refusal = ImportResult::Refusal::NoPagesInRange;
            r.result = refusal("No pages imported: the book has no pages from " + std::to_string(from) +
                               " to " + std::to_string(to) + ".");
            return r;
        }

        ReadMode mode;
        mode.fullOpen = false;
        mode.firstPage = from;
        mode.lastPage = to;
        mode.fillIndex = book.CurrentPage;
        mode.fillLimit = book.CurrentPage + count;
        mode.fileFolder = std::string(folderOf(path));
        // The pages after the insertion move, and the links to them with them.
        if (!insertPages(book, count)) {
            r.refusal = ImportResult::Refusal::BookFull;
            r.result = refusal("No pages imported: the book already has 99 pages.");
            return r;
        }
        LoadItem(book, *root, mode);
        r.imported = count;
        r.last = from + count - 1;
    } catch (const std::exception& e) {
        r.result = failure(path, e.what());
    } catch (...) {
        r.result = failure(path, kUnexpected);
    }
    return r;
}

} // namespace tabrix
