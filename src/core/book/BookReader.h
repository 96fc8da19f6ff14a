#pragma once
// The book file reader: cargar replaces the open book with a file, LoadItem walks a parsed document
// into the Book, paraengadir / engadir import a range of pages of another book after the current one.

#include "book/Book.h"

#include <string>
#include <vector>

namespace tabrix {

namespace xml {
class TXMLNode;
}

// What a read tells its caller. On failure `message` is the system's message for the user
// ("O arquivo :: " + file name + " :: non é correcto. Comprobe a sintaxi") and `detail` the parser's
// own message (or the reason the file could not be read).
struct ReadResult {
    bool ok = true;
    std::string message;
    std::string detail;
    // An open: the media the book names that are neither where it says nor in its resources folder.
    std::vector<std::string> missingMedia;
};

// The "non é correcto" message for a file path (its file name is what the user sees).
std::string notCorrectMessage(const std::string& path);

// Opens a book: reads and parses the file (converted from ISO-8859-1 unless it declares UTF-8) into a
// new book (languageIndex goes to settings.idioma) and, when the file is a book (its first node is
// `kib`), replaces `book` with it. A file that cannot be read or parsed, or that is no book (empty,
// another root), fails and leaves `book` exactly as it was. A book moved with its resources folder
// finds its media there (findMovedMedia); what is still missing is listed in the result. Never throws.
ReadResult cargar(Book& book, const std::string& path, int languageIndex = 0);

// How LoadItem reads a document: a full open takes pages 1..99 into records 1 onwards and reads the
// settings; an import takes the user's range into the records after `fillIndex` and reads only the
// resources folder of the other book.
struct ReadMode {
    bool fullOpen = true;
    int firstPage = 1; // range of `paxina` elements, counted from 1 in document order
    int lastPage = kMaxPages;
    int fillIndex = 0;         // the record before the first one filled
    int fillLimit = kMaxPages; // no record past this one is ever filled
    std::string fileFolder;    // import: folder of the imported file, where its media names start
};

struct LoadOutcome {
    int firstFilled = 0; // records firstFilled..lastFilled were filled (none when lastFilled < firstFilled)
    int lastFilled = 0;
    std::string readPrefix; // what was put in front of the media names of the file
};

// Reads a parsed book (its `kib` element) into the book. A full open sets PageCount (at most 99) and
// CurrentPage; an import leaves both to its caller. Nothing is read unless the root has an attribute
// and a child. Any element or attribute it does not know is ignored; extra items of a page are dropped.
LoadOutcome LoadItem(Book& book, const xml::TXMLNode& root, const ReadMode& mode);

// How many pages LoadItem would take from first..last of a parsed book (at most 99).
int pagesInRange(const xml::TXMLNode& root, int first, int last);

// The proposal of a page import: the range 1..n, n being the number of children of the root's second
// child (the `libro` of a saved book); 1..0 when the root has fewer than two children or the file is
// no book. A file that cannot be read or parsed fails like an open.
struct ImportProposal {
    ReadResult result;
    int first = 1;
    int last = 0;
};
ImportProposal paraengadir(const std::string& path);

// Imports pages first..last (texts as typed in the range edits) of the file after the current page;
// CurrentPage then points at the first imported page. Exactly the pages the file has in the range are
// inserted, and no more than the book has room for (99 pages in all); `last` comes back as the last
// page actually taken. An empty path does nothing (ok false, no message). An empty, inverted or
// non-numeric range, a range the file has no pages in, a full book or a file that is no book imports
// nothing and says why in `message` (ok false, detail empty). A file that cannot be read or parsed
// fails like an open, with the parser's message in `detail`; the book is then unchanged.
struct ImportResult {
    // Why nothing was imported, for a message in the interface language (`result.message` says it in
    // English); None for a success and for a file that could not be read.
    enum class Refusal {
        None,
        NoRange,
        NotNumbers,
        FirstBelowOne,
        Inverted,
        BookFull,
        NoBook,
        NoPagesInRange
    };
    Refusal refusal = Refusal::None;
    int from = 0, to = 0; // the range asked for, as numbers (NoPagesInRange)
    ReadResult result;
    int imported = 0; // pages inserted
    int last = 0;     // the range's last page actually taken
};
ImportResult engadir(Book& book, const std::string& path, const std::string& first, const std::string& last);

} // namespace tabrix
