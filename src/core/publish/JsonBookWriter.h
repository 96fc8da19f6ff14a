#pragma once
// The player data of a book: the book object, the menu list, one properties object per page and the
// HTML fragments of the page types that show formatted text.

#include "book/Book.h"
#include "publish/ResourceAddresses.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tabrix::publish {

struct JsonBookOptions {
    bool exportMode = true;           // export: media renamed into the resources folder; preview: full paths
    std::string resourceFolderName;   // nalmacen: prefix of media references in export mode
    std::string languageCode = "ESP"; // LanguageCode of the player language number
    std::vector<std::string> attachmentNames; // adxuntos: names of the attached files that exist
};

struct JsonBook {
    std::string bookObject;
    std::string menuHtml;
    std::vector<std::string> properties;  // one per page that has a type, in page order
    std::vector<std::string> fragments;   // the HTML fragment of each of those pages (mostly empty)
    std::set<std::string> namedResources; // resource files that typed addresses name (ResourceAddresses)
};

// Builds everything the template needs. Like a save, gives an empty switched-on correct / incorrect
// message the text "CORRECTO" / "INCORRECTO" in what it writes; the book is not changed.
JsonBook buildJsonBook(const Book& book, const JsonBookOptions& options);

// The book object alone (with the default messages above). Link targets that name a resource follow
// it as ResourceAddresses says (read from the book's own folders when `addresses` is null).
std::string bookObject(const Book& book, const JsonBookOptions& options,
                       ResourceAddresses* addresses = nullptr);
// The menu list of the book menu; empty when the first menu link has no text.
std::string menuHtml(const BookSettings& settings,
                     const std::function<std::string(const std::string&)>& target = {});
// The properties object of one page (slot 0 set), and its HTML fragment into *fragment.
std::string pageProperties(const Book& book, int page, const JsonBookOptions& options, std::string* fragment,
                           ResourceAddresses* addresses = nullptr);

} // namespace tabrix::publish
