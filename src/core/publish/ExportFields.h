#pragma once
// The export sheet as plain data, with the rules its fields follow. The sheet mirrors this struct;
// the command line fills it directly.

#include "book/Book.h"

#include <string>
#include <vector>

namespace tabrix::publish {

struct ExportFields {
    std::string donde;                 // target folder
    std::string nlibro;                // file name of the exported book file
    std::string nalmacen;              // resources folder name inside the target; empty = the target itself
    bool sihtml = true;                // make the web page
    std::string txthtml;               // its file name
    bool empa = false;                 // also pack everything into a zip file
    std::string txtempa;               // its file name
    bool chscorm = false;              // add the SCORM script and manifest to the zip
    std::string edlomes;               // metadata (LOM) file of the SCORM package
    std::string txplant;               // template file; its folder may hold a player folder of its own
    std::vector<std::string> adxuntos; // attached files (the book's own list)
    std::string txtlicencia;           // licence text (the book's own)
    std::string txdimx = "100%", txdimy = "100%"; // player area; kept for the sheet, not used by the export
};

// TabSheet5Show: defaults when the sheet opens. The book's name and its resources folder name fill the
// empty fields; the target is a new folder named after the book + "_web" beside its file (in the current
// folder for a book never saved); attachments and licence come from the book.
void TabSheet5Show(ExportFields& f, const Book& book, const std::string& resourceFolderName,
                   const std::string& currentFolder);
// nlibroExit: the book name takes nlibro when it has none; ".kib" is added when nlibro has no extension.
void nlibroExit(ExportFields& f, Book& book);
// nlibroChange: the page name follows the book file name.
void nlibroChange(ExportFields& f);
// txthtmlExit: ".html" is added to a page name without extension.
void txthtmlExit(ExportFields& f);
// txtempaExit: the package name gets the extension ".zip".
void txtempaExit(ExportFields& f);
// empaClick: switching packing on names the package after the book file; off empties the name.
void empaClick(ExportFields& f);

} // namespace tabrix::publish
