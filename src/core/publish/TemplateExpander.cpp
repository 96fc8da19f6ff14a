/*
 * Turns a player template into the player page. expandTemplate makes the line ends uniform, cuts
 * out the text between the page markers, fills the book placeholders once, and writes one filled
 * copy of the cut text per page at each end marker. writePlayerPage picks the template with
 * chosenTemplate and writes the expanded page. It then copies the player folder and the template
 * beside the page, and when packing it adds the same files to the zip. Placeholders match without
 * regard to letter case, and each pass scans forward once, so a pass never rescans the values it
 * has just inserted.
 */
#include "publish/TemplateExpander.h"

#include "publish/FileCopy.h"
#include "publish/JsonText.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <utility>
#include <vector>

namespace tabrix::publish {

namespace {

constexpr std::string_view kBlockStart = "{{paxinas}}";
constexpr std::string_view kBlockEnd = "{{endpaxinas}}";

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text is lower-cased before the comparison, so the needle must be lower-case ASCII. The
// result is false when the needle would run past the end of the text.
bool matchesAt(std::string_view text, size_t pos, std::string_view needle) {
    if (pos + needle.size() > text.size()) return false;
    for (size_t i = 0; i < needle.size(); ++i)
        if (lower(text[pos + i]) != needle[i]) return false;
    return true;
}

// Case-insensitive find of a lower-case ASCII needle.
size_t ifind(std::string_view text, std::string_view needle, size_t from = 0) {
    // An empty needle finds nothing, instead of matching at `from`.
    if (needle.empty() || text.size() < needle.size()) return std::string_view::npos;
    for (size_t p = from; p + needle.size() <= text.size(); ++p)
        if (matchesAt(text, p, needle)) return p;
    return std::string_view::npos;
}

using Replacements = std::vector<std::pair<std::string_view, std::string_view>>;

// Every placeholder replaced in one left-to-right pass, appended to `out`; inserted values are never
// scanned again.
void appendReplaced(std::string& out, std::string_view text, const Replacements& reps) {
    for (size_t i = 0; i < text.size();) {
        bool hit = false;
        // Only a '[' or a '{' can start a placeholder. The first needle in reps that matches wins,
        // so needles listed earlier take precedence.
        if (text[i] == '[' || text[i] == '{') {
            for (const auto& [needle, value] : reps) {
                if (matchesAt(text, i, needle)) {
                    out.append(value);
                    i += needle.size();
                    hit = true;
                    break;
                }
            }
        }
        if (!hit) out += text[i++];
    }
}

std::string replaceAllOnce(std::string_view text, const Replacements& reps) {
    std::string out;
    out.reserve(text.size());
    appendReplaced(out, text, reps);
    return out;
}

// The template as the list of lines it is read as: line ends made "\n", a final one added.
std::string asLines(std::string_view raw) {
    std::string out;
    out.reserve(raw.size() + 1);
    for (size_t i = 0; i < raw.size(); ++i) {
        // A lone "\r" and a "\r\n" pair each become one "\n". For example, "a\r\nb\rc" gives
        // "a\nb\nc\n".
        if (raw[i] == '\r') {
            out += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        } else {
            out += raw[i];
        }
    }
    // Empty input stays empty, and no line end is added to it.
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

} // namespace

std::string expandTemplate(std::string_view templateText, const TemplateValues& v) {
    std::string text = asLines(templateText);

    // The page block exists only when both marker lines are there and the start comes first.
    bool startLine = false, endLine = false;
    for (size_t b = 0; b < text.size();) {
        size_t e = text.find('\n', b);
        if (e == std::string::npos) e = text.size();
        std::string_view line(text.data() + b, e - b);
        if (ifind(line, kBlockStart) != std::string_view::npos) startLine = true;
        if (ifind(line, kBlockEnd) != std::string_view::npos) endLine = true;
        b = e + 1;
    }
    std::string block;
    if (startLine && endLine) {
        const size_t p1 = ifind(text, kBlockStart), p2 = ifind(text, kBlockEnd);
        // When an end marker comes before the first start marker, block stays empty. Each end
        // marker then receives only one "\n" per page.
        if (p1 < p2) {
            // From after the start marker to before the character that precedes the end marker,
            // trimmed of spaces and control characters; cut out where it stands.
            size_t b = p1 + kBlockStart.size(), e = p2 >= 1 ? p2 - 1 : p2;
            // This keeps the range from going negative when the markers touch, as in
            // "{{paxinas}}{{endpaxinas}}".
            if (e < b) e = b;
            while (b < e && static_cast<unsigned char>(text[b]) < 33)
                ++b;
            while (e > b && static_cast<unsigned char>(text[e - 1]) < 33)
                --e;
            block = text.substr(b, e - b);
            // Only the trimmed block is erased. Both markers and the whitespace around the block
            // stay in text: the start marker is removed later, and the end marker shows where the
            // pages go.
            text.erase(b, e - b);
        }
    }

    // These values are HTML-escaped once, here. The book's object and menu texts go in as they
    // are.
    const std::string tags = htmlEscape(v.tags), title = htmlEscape(v.title),
                      subtitle = htmlEscape(v.subtitle), language = htmlEscape(v.language);
    const std::string scorm = v.scorm ? "<script type=\"text/javascript\" src=\"scormkib.js\"></script>" : "";
    static const JsonBook kEmpty;
    // When no book is given, a default-constructed JsonBook stands in for it.
    const JsonBook& book = v.book ? *v.book : kEmpty;
    Replacements bookReps{{"[[tags]]", tags},
                          {"[[titulo]]", title},
                          {"[[subtitulo]]", subtitle},
                          {"[[scorm]]", scorm},
                          {"[[confkib]]", book.bookObject},
                          {"[[menu]]", book.menuHtml},
                          {"[[idioma]]", language}};
    // The page block was cut out before this pass, so its placeholders are filled per page below
    // instead.
    text = replaceAllOnce(text, bookReps);

    // The pages are written straight into the page at each end marker: a book of many long pages is
    // held once more as the page, not three times over in growing copies.
    size_t pagesSize = 0;
    // Estimates the size of the pages. For each page it counts the block, the page's properties,
    // its fragment and 16 bytes for the numbers and the line end. The reserve below adds a further
    // sixteenth.
    for (size_t k = 0; k < book.properties.size(); ++k)
        pagesSize += block.size() + book.properties[k].size() + 16 +
                     (k < book.fragments.size() ? book.fragments[k].size() : 0);
    auto appendPages = [&](std::string& out) {
        for (size_t k = 0; k < book.properties.size(); ++k) {
            // Panels count from 0 and pages from 1. For example, the third page gets [[numpanel]]
            // "2" and [[numpaxina]] "3".
            const std::string panel = std::to_string(k), number = std::to_string(k + 1);
            // A page without a fragment gets an empty [[htmlpanel]].
            const std::string& fragment = k < book.fragments.size() ? book.fragments[k] : std::string();
            Replacements reps{{"[[numpanel]]", panel},
                              {"[[numpaxina]]", number},
                              {"[[datpanel]]", book.properties[k]},
                              {"[[htmlpanel]]", fragment}};
            // The book placeholders follow the page ones, so a block can also use [[titulo]] and
            // the other book values.
            reps.insert(reps.end(), bookReps.begin(), bookReps.end());
            appendReplaced(out, block, reps);
            out += '\n';
        }
    };
    std::string out;
    out.reserve(text.size() + pagesSize + pagesSize / 16);
    // Start markers are dropped from the output wherever they stand, in any letter case.
    const Replacements startMarker{{kBlockStart, ""}};
    size_t from = 0;
    // Each end marker, in any case, is replaced by the full run of pages. The text between end
    // markers is copied with its start markers removed.
    for (size_t at; (at = ifind(text, kBlockEnd, from)) != std::string_view::npos;
         from = at + kBlockEnd.size()) {
        appendReplaced(out, std::string_view(text).substr(from, at - from), startMarker);
        appendPages(out);
    }
    // This copies the tail after the last end marker, or the whole text when there is no end
    // marker.
    appendReplaced(out, std::string_view(text).substr(from), startMarker);
    return out;
}

std::string chosenTemplate(const std::string& templateFile, const std::string& programFolder) {
    // An empty or nonexistent templateFile falls back to the program's default template.
    if (!templateFile.empty() && fileExists(templateFile)) return templateFile;
    return programFolder + "tpl/" + std::string(kDefaultTemplate);
}

std::string writePlayerPage(const PlayerPageJob& job) {
    const std::string templatePath = chosenTemplate(job.templateFile, job.programFolder);
    const auto templateText = readFile(templatePath);
    // Nothing is written when the template cannot be read.
    if (!templateText) return "cannot read the template " + templatePath;

    const std::string pagePath = job.targetFolder + job.pageFileName;
    // A failed page write ends the job at once. The later steps only keep the first failure and
    // carry on.
    if (std::string err = writeFileAtomic(pagePath, expandTemplate(*templateText, job.values)); !err.empty())
        return pagePath + ": " + err;

    // The player: the program's own, then the template folder's files over it.
    const std::string player(kPlayerFolder);
    const std::string targetPlayer = job.targetFolder + player;
    const std::string programPlayer = job.programFolder + "tpl/" + player;
    const std::string templatePlayer = job.templateFolder.empty() ? "" : job.templateFolder + player;
    std::string failure;
    // When the player folder cannot be made, the program's player files are not copied, but all
    // the later steps still run.
    if (!createFolder(targetPlayer)) failure = "cannot create " + targetPlayer;
    if (failure.empty()) failure = copyFolderFiles(programPlayer, targetPlayer);
    if (!templatePlayer.empty() && folderExists(templatePlayer))
        if (std::string err = copyFolderFiles(templatePlayer, targetPlayer); failure.empty()) failure = err;

    const std::string templateCopy = job.targetFolder + std::string(fileNameOf(templatePath));
    if (std::string err = copyFile(templatePath, templateCopy); !err.empty() && failure.empty())
        failure = templateCopy + ": " + err;

    if (job.zip) {
        // The page goes in from the file that was just written to disk.
        job.zip->addFile(pagePath, job.pageFileName);
        if (job.zipTemplate) job.zip->addFile(templatePath, std::string(fileNameOf(templatePath)));
        // The same files the folder received: a template's own player files win over the program's.
        for (const std::string& rel : listFilesRecursive(programPlayer))
            job.zip->addFile(programPlayer + "/" + rel, player + "/" + rel);
        // Because these are added after the program's files, a template file with the same
        // relative name replaces the program's entry in place. This matches what the folder
        // received.
        if (!templatePlayer.empty())
            for (const std::string& rel : listFilesRecursive(templatePlayer))
                job.zip->addFile(templatePlayer + "/" + rel, player + "/" + rel);
    }
    return failure;
}

} // namespace tabrix::publish
