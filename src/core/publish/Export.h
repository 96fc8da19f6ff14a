#pragma once
// Publishing a book: the media copied under sanitised names, the player's book file, the web page of
// the HTML5 player and, when asked, a zip package with a SCORM manifest. Also the preview page.
// Nothing here asks or shows anything: questions go through a callback, results come back as values.

#include "book/Book.h"
#include "i18n/Languages.h"
#include "publish/ExportFields.h"

#include <functional>
#include <string>
#include <vector>

namespace tabrix::publish {

struct ExportEnvironment {
    std::string programFolder;        // ends in "/"; holds tpl/ (html.tlm, sckib/, scorm/)
    std::string currentFolder;        // the target when the sheet names none
    std::string languageCode = "ESP"; // playerLanguageCode() of the player language number
    // The interface texts of the author's language for the messages; English without them.
    const InterfaceTexts* texts = nullptr;
    // Progress of the whole run, 0 to 100.
    std::function<void(int percent)> progress;
    // Answers the questions 119 (create the target folder?) and 121 (create the resources folder?):
    // true for OK. Without a callback the answer is no.
    std::function<bool(int message, const std::string& text)> confirm;
    // Asked before files that exist (the book file, the page, the package) are replaced: true goes on.
    // Without a callback they are replaced.
    std::function<bool(const std::vector<std::string>& files)> confirmOverwrite;
};

// Refused: a file the export would write is the open book's own file or another book file of the
// editor; nothing was written (`detail` is that file).
enum class ExportStatus { Done, Cancelled, Failed, Refused };

struct ExportResult {
    ExportStatus status = ExportStatus::Done;
    int message = 0;           // interface text to show: 124 when done, else 120, 122, 123 or 125
    std::string text;          // its English wording
    std::string detail;        // what went wrong, for a log or a terminal (file and reason)
    std::string bookFile;      // the exported book file
    std::string pagePath;      // the web page, when one was written
    std::string zipPath;       // the package, when one was written
    bool htmlExported = false; // the page was written (enables the export preview)
    // Media the book names that could not be copied ("path: reason"); the rest was published.
    std::vector<std::string> notCopied;
    bool ok() const { return status == ExportStatus::Done; }
};

// The publish command: the sheet's name rules, then the export. `fields` is left as the sheet shows
// it afterwards (names normalised, switches turned off where a name is missing). The book's
// attachment list and licence take the sheet's values.
ExportResult Export(Book& book, ExportFields& fields, const ExportEnvironment& env);

struct PreviewResult {
    bool ok = true;
    int message = 0; // 123 when the page could not be written, 160 / 161 for the export preview
    std::string text;
    std::string detail;
    std::string pagePath; // what the browser is to open (also after a failure, as before)
};

inline constexpr std::string_view kPreviewPage = "temp_kib.html";

// Preview of the open book: a throw-away page "temp_kib.html" in tempFolder, media by their full paths.
PreviewResult Preview(Book& book, const ExportFields& fields, const std::string& programFolder,
                      const std::string& tempFolder, const std::string& languageCode = "ESP");

// Preview of the last export: its page when one was written and still exists, else message 160 / 161.
PreviewResult lastExportPage(const ExportFields& fields, bool htmlExported);

} // namespace tabrix::publish
