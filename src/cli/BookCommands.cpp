// check, resave and dump: the commands that read a book file and report or rewrite it.
#include "Commands.h"
#include "OpenBook.h"

#include "book/Book.h"
#include "book/BookReader.h"
#include "book/BookWriter.h"
#include "pages/PageCatalogue.h"
#include "text/Utf.h"
#include "util/JsonString.h"

#include <cstdio>
#include <memory>
#include <string>

using namespace tabrix;

namespace {

// Returns true, after printing the usage line on stderr, when the command did not get exactly
// `count` words; extra words are refused as well as missing ones, and the callers turn true into
// exit code 2.
bool wrongArgs(const std::vector<std::string>& args, size_t count, const char* usage) {
    if (args.size() == count) return false;
    std::fprintf(stderr, "usage: tabrix-cli %s\n", usage);
    return true;
}

// Appends "key":"value" to an object being built in `out`, with a comma before every pair but the
// first; `first` belongs to that one object, so the caller sets it to true before the object and
// the first call clears it.
void field(std::string& out, const char* key, std::string_view value, bool& first) {
    if (!first) out += ',';
    first = false;
    appendJsonString(out, key);
    out += ':';
    appendJsonString(out, value);
}

// Builds the settings as one flat JSON object in a fixed key order. Booleans become the strings
// "1" and "0" rather than JSON true and false.
std::string settingsJson(const BookSettings& s) {
    std::string out = "{";
    bool first = true;
    auto flag = [](bool b) { return b ? "1" : "0"; };
    field(out, "tag", s.tag, first);
    field(out, "recursos", s.recursos, first);
    field(out, "licencia", s.licencia, first);
    // The arrays are written by hand, not through field(), so they leave `first` alone; a field
    // has always come before them, which is why the comma is written without a test.
    out += ",\"adxuntos\":[";
    for (size_t i = 0; i < s.adxuntos.size(); ++i) {
        if (i) out += ',';
        appendJsonString(out, s.adxuntos[i]);
    }
    out += ']';
    field(out, "modo", s.modo, first);
    field(out, "corfondo", s.corfondo, first);
    field(out, "corbanda", s.corbanda, first);
    field(out, "corbanda.on", flag(s.chbanda), first);
    field(out, "cornavega", s.cornavega, first);
    field(out, "cornavega.on", flag(s.chbarra), first);
    field(out, "cormensaxes", s.cormensaxes, first);
    field(out, "cortexto", s.cortexto, first);
    field(out, "titulo", s.titulo, first);
    field(out, "subtitulo", s.subtitulo, first);
    field(out, "autor", s.autor, first);
    field(out, "iden", s.iden, first);
    field(out, "logo", s.logo, first);
    field(out, "logo.ir", s.saltologo, first);
    field(out, "imaxefondo", s.imaxefondo, first);
    field(out, "imaxefondo.posx", s.fondox, first);
    field(out, "imaxefondo.posy", s.fondoy, first);
    field(out, "imaxefondo.trans", s.trpf, first);
    field(out, "imbarra", s.imbarra, first);
    field(out, "aspectosup", s.aspectosup, first);
    field(out, "aspectoinf", s.aspectoinf, first);
    // Two flags fold into one value and chskin1 is tested first: both set gives "1", only chskin2
    // gives "2", neither gives "0".
    field(out, "skin", s.chskin1 ? "1" : s.chskin2 ? "2" : "0", first);
    field(out, "axuda", s.axuda, first);
    field(out, "pel", flag(s.pel), first);
    field(out, "informe", flag(s.informe), first);
    field(out, "botonson", flag(s.botonson), first);
    field(out, "maximizar", flag(s.maximizar), first);
    field(out, "desordenar", flag(s.desordenar), first);
    field(out, "sonido", s.sonido, first);
    field(out, "sonido.nivel", s.sonvol, first);
    field(out, "sonido.modo", flag(s.chkrepiteson), first);
    field(out, "correcto", s.correcto, first);
    field(out, "correcto.son", s.benson, first);
    field(out, "correcto.modo", flag(s.chkben), first);
    field(out, "incorrecto", s.incorrecto, first);
    field(out, "incorrecto.son", s.malson, first);
    field(out, "incorrecto.modo", flag(s.chkmal), first);
    field(out, "caracteres", s.caracteres, first);
    // chhorizontal gives "1", otherwise chdereita gives "2", and neither gives an empty string
    // rather than "0".
    field(out, "modomenu", s.chhorizontal ? "1" : s.chdereita ? "2" : "", first);
    out += ",\"liga\":[";
    // Every one of the kMenuLinkCount links is written, empty ones included, so the array length
    // never depends on the book.
    for (int i = 0; i < kMenuLinkCount; ++i) {
        if (i) out += ',';
        out += "{\"text\":";
        appendJsonString(out, s.liga[i].text);
        out += ",\"ir\":";
        appendJsonString(out, s.liga[i].target);
        out += '}';
    }
    out += ']';
    field(out, "final", s.final_, first);
    out += '}';
    return out;
}

} // namespace

namespace tabrix {

// Prints a header line, then one line per record 1..PageCount: the record number, slot 0 as stored
// or "-", and the catalogue identifier or "-" when pageTypeInfo gives none. Exit 2 for wrong
// words, 1 when the book cannot be opened.
int runCheck(const std::vector<std::string>& args) {
    if (wrongArgs(args, 1, "check BOOK")) return 2;
    auto book = std::make_unique<Book>();
    if (!openBook(*book, args[0])) return 1;
    std::printf("%s: %d pages\n", args[0].c_str(), book->PageCount);
    for (int page = 1; page <= book->PageCount; ++page) {
        const std::string& type = book->at(page, slot::Type);
        const PageTypeInfo* info = pageTypeInfo(book->pageType(page));
        // Slot 0 is printed raw while the identifier goes through pageType, so a slot 0 of "7x"
        // prints "7x" next to the identifier of type 0, or "-".
        std::printf("%d %s %s\n", page, type.empty() ? "-" : type.c_str(),
                    info ? std::string(info->identifier).c_str() : "-");
    }
    return 0;
}

int runResave(const std::vector<std::string>& args) {
    if (wrongArgs(args, 2, "resave IN OUT")) return 2;
    auto book = std::make_unique<Book>();
    if (!openBook(*book, args[0])) return 1;
    // The write prints an extra line only for a Write fault; every failure then prints the output
    // path and the reason, and the exit code is 1.
    const SaveResult saved = gardalocal(*book, args[1]);
    if (!saved) {
        if (saved.fault == SaveResult::Fault::Write) std::fputs("ERROR: IMPOSSIBLE TO CREATE THE BOOK\n", stderr);
        std::fprintf(stderr, "%s: %s\n", args[1].c_str(), saved.reason.c_str());
        return 1;
    }
    return 0;
}

int runDump(const std::vector<std::string>& args) {
    if (wrongArgs(args, 1, "dump BOOK")) return 2;
    auto book = std::make_unique<Book>();
    if (!openBook(*book, args[0])) return 1;
    // Record order follows the book: a pages array of objects, each with its record number and two
    // maps keyed by index as a string.
    std::string out = "{\"pageCount\":" + std::to_string(book->PageCount) +
                      ",\"currentPage\":" + std::to_string(book->CurrentPage) +
                      ",\"settings\":" + settingsJson(book->settings) + ",\"pages\":[";
    for (int page = 1; page <= book->PageCount; ++page) {
        if (page > 1) out += ',';
        out += "{\"record\":" + std::to_string(page) + ",\"slots\":{";
        bool first = true;
        for (int s = 0; s < kSlotCount; ++s) {
            // Empty slots and texts are left out, so an empty entry and an absent key mean the
            // same thing to a reader of the dump.
            if (book->at(page, s).empty()) continue;
            field(out, std::to_string(s).c_str(), book->at(page, s), first);
        }
        out += "},\"texts\":{";
        // Reset so that the texts object gets no leading comma after the slots object.
        first = true;
        for (int t = 0; t < kTextCount; ++t) {
            if (book->text(page, t).empty()) continue;
            // The wide texts are UTF-16 in the book and are converted to UTF-8 before JSON
            // escaping.
            field(out, std::to_string(t).c_str(), utf16ToUtf8(book->text(page, t)), first);
        }
        out += "}}";
    }
    out += "]}\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace tabrix
