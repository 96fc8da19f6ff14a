#include "book/BookWriter.h"

#include "book/BookLines.h"
#include "book/PageMedia.h"
#include "book/PageWriter.h"
#include "text/Utf.h"
#include "util/FileIO.h"
#include "util/Paths.h"

#include <algorithm>
#include <charconv>

namespace tabrix {

using booklines::element;
using booklines::Line;

std::string EscapeText(std::string_view s) {
    // One pass gives the same text as the five replacements in turn, the ampersand first.
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    booklines::appendEntities(out, s);
    return out;
}

std::string UnescapeText(std::string_view s) {
    // In turn, the ampersand last: "&amp;lt;" comes back as "&lt;", not as "<".
    std::string out = replaceAll(s, "&apos;", "'");
    out = replaceAll(out, "&quot;", "\"");
    out = replaceAll(out, "&lt;", "<");
    out = replaceAll(out, "&gt;", ">");
    return replaceAll(out, "&amp;", "&");
}

namespace {

// The decimal text of a position edit: an empty edit counts 0, leading zeros go.
std::string integerText(const std::string& edit) {
    size_t first = edit.find_first_not_of(" \t");
    size_t last = edit.find_last_not_of(" \t");
    if (first == std::string::npos) return "0";
    std::string_view digits(edit.data() + first, last - first + 1);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
        throw BookConversionError("\"" + edit + "\" is an invalid integer");
    return std::to_string(value);
}

// What the file stores for a media reference. Web addresses stay as they are: they name no file of
// the resources folder.
std::string mediaRef(const BookFileFormat& f, const std::string& ref) {
    if (!f.mediaName || ref.empty() || startsWith(ref, "http")) return ref;
    return f.mediaName(ref);
}

// Every value is escaped as it is written.
void settingsLines(std::string& out, const BookSettings& st, const BookFileFormat& f, const std::string& posx,
                   const std::string& posy) {
    auto media = [&](const std::string& ref) { return mediaRef(f, ref); };
    auto optional = [&](int indent, std::string_view name, const std::string& value) {
        if (!value.empty()) element(out, indent, name, value);
    };
    auto flag = [](bool on) { return on ? "1" : "0"; };

    optional(8, "tag", st.tag);
    if (!f.exported)
        element(out, 10, "recursos", "$" + st.recursos);
    else
        optional(10, "recursos", f.exportedResourceFolder);
    element(out, 8, "idioma", std::to_string(st.idioma));
    element(out, 8, "licencia", st.licencia);

    const std::vector<std::string>& attached = f.attachments ? *f.attachments : st.adxuntos;
    if (!attached.empty()) {
        std::string joined;
        for (size_t i = 0; i < attached.size(); ++i) {
            if (i > 0) joined += ',';
            joined += media(attached[i]);
        }
        element(out, 8, "adxuntos", joined);
    }
    optional(8, "modo", st.modo);
    optional(10, "corfondo", st.corfondo);
    if (st.chbanda) optional(8, "corbanda", st.corbanda);
    if (st.chbarra) optional(8, "cornavega", st.cornavega);
    optional(8, "cormensaxes", st.cormensaxes);
    optional(10, "cortexto", st.cortexto);
    optional(10, "titulo", st.titulo);
    optional(10, "subtitulo", st.subtitulo);
    optional(10, "autor", st.autor);
    optional(10, "iden", st.iden);

    if (!st.logo.empty()) {
        Line l(out, 8, "logo");
        if (!st.saltologo.empty()) l.attr("ir", st.saltologo).raw(" ");
        l.end(media(st.logo));
    }
    if (!st.imaxefondo.empty())
        Line(out, 10, "imaxefondo")
            .attr("posx", posx)
            .attr("posy", posy)
            .attr("trans", st.trpf)
            .end(media(st.imaxefondo));
    if (!st.imbarra.empty()) Line(out, 10, "imbarra").raw(" ").end(media(st.imbarra));

    if (!st.aspectosup.empty()) {
        Line(out, 8, "aspectosup").raw(" ").end(media(st.aspectosup));
        if (!st.aspectoinf.empty()) Line(out, 8, "aspectoinf").raw(" ").end(media(st.aspectoinf));
    } else if (!st.chskin1) {
        const char* skin = st.chskin2 ? "2" : "0";
        Line(out, 8, "aspectosup").raw(" ").end(skin);
        Line(out, 8, "aspectoinf").raw(" ").end(skin);
    }
    if (!st.axuda.empty()) {
        const bool address = st.axuda.find("http") != std::string::npos;
        element(out, 8, "axuda", address ? st.axuda : media(st.axuda));
    }

    if (st.pel) element(out, 10, "pel", "1");
    element(out, 10, "informe", flag(st.informe));
    element(out, 10, "botonson", flag(st.botonson));
    element(out, 10, "maximizar", flag(st.maximizar));
    element(out, 8, "desordenar", flag(st.desordenar));

    if (!st.sonido.empty()) {
        Line l(out, 9, "sonido");
        l.attr("nivel", st.sonvol);
        if (st.chkrepiteson) l.raw(" modo=\"1\" ");
        l.end(media(st.sonido));
    }
    auto message = [&](std::string_view name, const std::string& text, const std::string& sound, bool on) {
        // A message switched off is written with modo "0", also without text, so that it stays off
        // when the book is opened again (a missing modo reads as on).
        if (text.empty() && on) return;
        Line l(out, 8, name);
        l.attr("son", media(sound));
        l.raw(on ? " modo=\"1\" " : " modo=\"0\" ");
        l.end(text);
    };
    message("correcto", st.correcto, st.benson, st.chkben);
    message("incorrecto", st.incorrecto, st.malson, st.chkmal);

    optional(8, "caracteres", st.caracteres);
    if (st.chhorizontal)
        element(out, 8, "modomenu", "1");
    else if (st.chdereita)
        element(out, 8, "modomenu", "2");
    for (const MenuLink& link : st.liga)
        if (!link.text.empty()) Line(out, 8, "liga").attr("ir", link.target).end(link.text);
    optional(8, "final", st.final_);
}

// Room for the whole file, so that it is not moved while it grows: every value of the pages (more
// than any type writes), the markup of a page with every line, and a little for the entities.
size_t sizeEstimate(const Book& book, int last) {
    size_t bytes = 16384;
    for (int n = 1; n <= last; ++n) {
        const PageRecord& r = book.record(n);
        if (r[slot::Type].empty()) continue;
        bytes += 2048;
        for (const std::string& v : r)
            bytes += v.size();
        for (const std::u16string& t : book.texts(n))
            bytes += utf8Length(t);
    }
    return bytes + bytes / 8;
}

} // namespace

std::string bookFileText(const Book& book, const BookFileFormat& format) {
    const BookSettings& live = book.settings;
    std::string posx, posy;
    if (!live.imaxefondo.empty()) {
        posx = integerText(live.fondox);
        posy = integerText(live.fondoy);
    }
    // A message switched on without a text is written with the player's default text; the open book
    // keeps its empty field, so the author sees what they typed.
    const bool defaultCorrect = live.chkben && live.correcto.empty();
    const bool defaultWrong = live.chkmal && live.incorrecto.empty();
    std::optional<BookSettings> normalised;
    if (defaultCorrect || defaultWrong) {
        normalised.emplace(live);
        if (defaultCorrect) normalised->correcto = "CORRECTO";
        if (defaultWrong) normalised->incorrecto = "INCORRECTO";
    }
    const BookSettings& st = normalised ? *normalised : live;

    // Records past the 99th are never part of a book, whatever the counter says.
    const int last = std::min<int>(book.PageCount, kMaxPages);
    std::string out;
    out.reserve(sizeEstimate(book, last));
    out += "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    out += "<kib version=\"";
    booklines::appendEscaped(out, format.version);
    out += "\">\n";
    out += "    <config>\n";
    settingsLines(out, st, format, posx, posy);
    out += "    </config>\n";
    out += "    <libro>\n";

    SlotValues values;
    PageRecord mapped; // the media references as the format stores them
    for (int n = 1; n <= last; ++n) {
        const PageRecord& live = book.record(n);
        if (live[slot::Type].empty()) continue;
        const int type = book.pageType(n);
        // The block reads (and fills) only these views, never the live record.
        std::copy(live.begin(), live.end(), values.begin());
        if (format.mediaName)
            for (int k : mediaSlotsOfPage(type, live)) {
                mapped[k] = mediaRef(format, live[k]);
                values[k] = mapped[k];
            }
        writePageBlock(out, n, type, values, book.texts(n));
    }

    out += "    </libro>\n";
    out += "</kib>\n";
    return out;
}

SaveResult gardalocal(const Book& book, const std::string& path) {
    std::string text;
    try {
        text = bookFileText(book);
    } catch (const BookConversionError& e) {
        return {SaveResult::Fault::Conversion, e.what()};
    }
    std::string reason = writeFileAtomic(path, text);
    if (!reason.empty()) return {SaveResult::Fault::Write, reason};
    return {};
}

} // namespace tabrix
