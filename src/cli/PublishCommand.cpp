/*
 * Runs `tabrix-cli publish`. The words are parsed into Options, the book is opened with openBook,
 * and TabSheet5Show first sets the export fields from the book and folders. Each option given then
 * overwrites its field, so an option left out keeps what that setup put there. An
 * ExportEnvironment with data folder, language, progress printer and an always-yes confirmation is
 * handed to publish::Export. The published path goes to stdout and everything else to stderr, so a
 * script can capture it.
 */
#include "Commands.h"
#include "OpenBook.h"

#include "book/Book.h"
#include "book/BookReader.h"
#include "i18n/Languages.h"
#include "publish/Export.h"
#include "util/DataFolder.h"
#include "util/Paths.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace tabrix {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tabrix-cli publish BOOK --target DIR [--resources NAME] [--book-file NAME]\n"
    "                          [--html NAME | --no-html] [--pack NAME] [--scorm] [--lom FILE]\n"
    "                          [--template FILE] [--attach FILE]... [--language CODE]\n";

// An empty optional means the option was not given; `attach` gathers every --attach word in the
// order given.
struct Options {
    std::string book;
    std::optional<std::string> target, resources, bookFile, html, pack, lom, templ, language;
    bool noHtml = false, scorm = false;
    std::vector<std::string> attach;
};

// Walks the words once, and an option that takes a value consumes the next word whatever it is:
// "--target --scorm" makes "--scorm" the target. A repeated value option keeps its last value. On
// any fault it returns nullopt with `error` set.
std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` past the value it takes; fails when the option is the last word.
        auto value = [&](std::optional<std::string>& slot) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            slot = args[++i];
            return true;
        };
        bool ok = true;
        if (a == "--target")
            ok = value(o.target);
        else if (a == "--resources")
            ok = value(o.resources);
        else if (a == "--book-file")
            ok = value(o.bookFile);
        else if (a == "--html")
            ok = value(o.html);
        else if (a == "--no-html")
            o.noHtml = true;
        else if (a == "--pack")
            ok = value(o.pack);
        else if (a == "--scorm")
            o.scorm = true;
        else if (a == "--lom")
            ok = value(o.lom);
        else if (a == "--template")
            ok = value(o.templ);
        else if (a == "--language")
            ok = value(o.language);
        else if (a == "--attach") {
            std::optional<std::string> file;
            ok = value(file);
            if (ok) o.attach.push_back(*file);
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (o.book.empty()) {
            o.book = a;
        } else {
            error = "more than one book: " + a;
            return std::nullopt;
        }
        if (!ok) return std::nullopt;
    }
    // Checked only after every word is read, so an unknown option is reported before a missing
    // book or target.
    if (o.book.empty())
        error = "no book given";
    else if (!o.target)
        error = "no --target given";
    else if (o.html && o.noHtml)
        error = "--html and --no-html exclude each other";
    if (!error.empty()) return std::nullopt;
    return o;
}

// Makes the path absolute against the working folder and normalises it: "out/../site" run from
// "/home/a" gives "/home/a/site". When fs::absolute reports an error, the path comes back as
// given.
std::string absolute(const std::string& path) {
    std::error_code ec;
    const fs::path p = fs::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

// A bar on a terminal, plain percentages otherwise.
std::function<void(int)> progressPrinter() {
    // On a terminal one line is redrawn with '\r' as a 40-column bar: 55% gives 55*40/100 = 22 '#'
    // and 18 spaces. At 100 a newline ends the line.
    if (::isatty(STDERR_FILENO)) {
        return [](int p) {
            constexpr int width = 40;
            const int filled = p * width / 100;
            std::fprintf(stderr, "\r[%s%s] %3d%%", std::string(filled, '#').c_str(),
                         std::string(width - filled, ' ').c_str(), p);
            if (p >= 100) std::fputc('\n', stderr);
            std::fflush(stderr);
        };
    }
    // Off a terminal a line is printed only after a rise of at least 10 since the last printed
    // value, or at 100. `last` starts at -10 so 0 prints: 0, 5, 12, 19, 23 print 0, 12 and 23.
    return [last = -10](int p) mutable {
        if (p < 100 && p - last < 10) return;
        last = p;
        std::fprintf(stderr, "publishing: %d%%\n", p);
    };
}

} // namespace

int runPublish(const std::vector<std::string>& args) {
    // --help or -h anywhere wins, even after a wrong option, and prints on stdout with exit 0.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
    std::string error;
    const auto options = parse(args, error);
    if (!options) {
        std::cerr << "tabrix-cli publish: " << error << "\n" << kUsage;
        return 2;
    }
    const Options& o = *options;

    Book book;
    if (!openBook(book, o.book)) return 1;

    std::error_code ec;
    const std::string cwd = fs::current_path(ec).string() + "/";
    publish::ExportFields f;
    publish::TabSheet5Show(f, book, book.relativeResourceFolder, cwd);
    f.donde = absolute(*o.target);
    if (o.resources) f.nalmacen = *o.resources;
    if (o.bookFile) {
        f.nlibro = *o.bookFile;
        // nlibroExit runs only for a given --book-file, while nlibroChange below runs in every
        // case, after it.
        publish::nlibroExit(f, book);
    }
    publish::nlibroChange(f);
    if (o.html) f.txthtml = *o.html;
    // Unlike the other fields, these two are always set from the command line: without --no-html
    // the page is on, and without --scorm SCORM is off.
    f.sihtml = !o.noHtml;
    if (o.pack) {
        f.empa = true;
        f.txtempa = *o.pack;
    }
    f.chscorm = o.scorm;
    if (o.lom) f.edlomes = absolute(*o.lom);
    if (o.templ) f.txplant = absolute(*o.templ);
    for (const std::string& a : o.attach)
        f.adxuntos.push_back(absolute(a));

    publish::ExportEnvironment env;
    env.programFolder = dataFolderFor(executableFolder(), sourceDataFolder());
    env.currentFolder = cwd;
    // The book file does not keep its player language; the player speaks Spanish unless told.
    env.languageCode = o.language ? *o.language : std::string(playerLanguageCode(0));
    env.progress = progressPrinter();
    // Missing folders are created, as the author answering OK would.
    env.confirm = [](int, const std::string&) { return true; };

    const publish::ExportResult r = publish::Export(book, f, env);
    if (!r.ok()) {
        // A failure can cut the bar mid-line; the newline keeps the error on its own line.
        if (::isatty(STDERR_FILENO)) std::fputc('\n', stderr);
        std::cerr << r.text << "\n";
        if (!r.detail.empty()) std::cerr << r.detail << "\n";
        return 1;
    }
    if (!r.zipPath.empty()) std::cerr << "package: " << r.zipPath << "\n";
    // The web page is what a browser opens; without one, the exported book file.
    std::cout << (r.pagePath.empty() ? r.bookFile : r.pagePath) << "\n";
    if (!r.notCopied.empty()) {
        // Published, but a reader would meet broken pictures or silent pages: a script must notice.
        std::cerr << "These media files could not be copied; the pages that use them will miss them:\n";
        for (const std::string& m : r.notCopied)
            std::cerr << "  " << m << "\n";
        // Exit code 1 even though the book was published.
        return 1;
    }
    return 0;
}

} // namespace tabrix
