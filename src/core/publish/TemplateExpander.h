#pragma once
// The player page made from a template: book placeholders, one copy of the page block per page, the
// player folder "sckib" beside the page, and the zip entries of all of it when packing.

#include "publish/JsonBookWriter.h"
#include "publish/ZipPackage.h"

#include <string>

namespace tabrix::publish {

inline constexpr std::string_view kDefaultTemplate = "html.tlm";
inline constexpr std::string_view kPlayerFolder = "sckib";

// What fills the placeholders.
struct TemplateValues {
    std::string tags, title, subtitle; // plain texts; written as HTML text
    bool scorm = false;
    const JsonBook* book = nullptr;
    std::string language; // the page's language tag ("gl"), for [[idioma]]
};

// The template text expanded (pure; no files). Placeholders are matched without regard to case and
// replaced in one pass, so a value that happens to contain a placeholder is left as written.
std::string expandTemplate(std::string_view templateText, const TemplateValues& values);

struct PlayerPageJob {
    std::string pageFileName;   // txthtml
    std::string targetFolder;   // ends in "/"
    std::string templateFile;   // txplant: used when it names an existing file
    std::string templateFolder; // folder of txplant when it exists, ending in "/"; else empty
    std::string programFolder;  // holds tpl/, ends in "/"
    TemplateValues values;
    ZipPackage* zip = nullptr; // set when packing
    // The template goes into the package too, unless the package is for students only (SCORM).
    bool zipTemplate = true;
};

// Writes the page, the player folder and the template copy; adds them to the zip when packing.
// Returns the reason of the first failure, empty on success.
std::string writePlayerPage(const PlayerPageJob& job);

// The template file a job uses: txplant when it names a file, else tpl/html.tlm of the program.
std::string chosenTemplate(const std::string& templateFile, const std::string& programFolder);

} // namespace tabrix::publish
