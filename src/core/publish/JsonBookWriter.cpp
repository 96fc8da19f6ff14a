/*
 * Produces the player data of a book: the book object as JSON, the menu list as HTML, and a
 * properties object plus HTML fragment for each typed page. buildJsonBook creates one
 * ResourceAddresses and passes it to bookObject, to menuHtml's address function and to every
 * pageProperties call, so namedResources collects what all of them resolved. bookObject fills in
 * default right and wrong messages on a copy of the settings, leaving the book unchanged.
 * bookObjectOf then writes one "key":value line per setting and joins the lines into one object.
 * Each value passes through raw, JText2 or MediaRef and ends in jsonSafe.
 */
#include "publish/JsonBookWriter.h"

#include "publish/JsonText.h"
#include "publish/SanitizeFileName.h"
#include "util/Paths.h"

#include <charconv>

namespace tabrix::publish {

namespace {

// Book settings the player takes verbatim, as JSON string content.
std::string raw(std::string_view s) {
    // jsonRaw escapes backslash and quote, and jsonSafe keeps those pairs. For example, C:\x
    // becomes C:\\x and stays that way.
    return jsonSafe(jsonRaw(s));
}

// An edit's integer value; an empty or unreadable edit counts as 0.
long long integerOf(const std::string& s) {
    // Leading spaces and one "+" are skipped, and trailing text is ignored: " +12px" gives 12,
    // while "px" or a value out of range gives 0.
    long long v = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    while (b < e && *b == ' ')
        ++b;
    if (b < e && *b == '+') ++b;
    auto [end, ec] = std::from_chars(b, e, v);
    if (ec != std::errc{}) return 0;
    (void)end;
    return v;
}

// Lets bookObject skip copying the settings when no default message is needed.
bool needsDefaultMessages(const BookSettings& st) {
    return (st.chkben && st.correcto.empty()) || (st.chkmal && st.incorrecto.empty());
}

void normaliseMessages(BookSettings& st) {
    if (st.chkben && st.correcto.empty()) st.correcto = "CORRECTO";
    if (st.chkmal && st.incorrecto.empty()) st.incorrecto = "INCORRECTO";
}

std::string bookObjectOf(const Book& book, const BookSettings& st, const JsonBookOptions& o,
                         ResourceAddresses& addresses);

} // namespace

std::string bookObject(const Book& book, const JsonBookOptions& o, ResourceAddresses* addresses) {
    ResourceAddresses own(book.BookFolder, book.settings.recursos);
    // A caller's ResourceAddresses collects the resources named here. Without one, a local
    // instance built from the book's folders is used and then discarded.
    ResourceAddresses& a = addresses ? *addresses : own;
    if (!needsDefaultMessages(book.settings)) return bookObjectOf(book, book.settings, o, a);
    BookSettings st = book.settings;
    normaliseMessages(st);
    return bookObjectOf(book, st, o, a);
}

namespace {

std::string bookObjectOf(const Book& book, const BookSettings& st, const JsonBookOptions& o,
                         ResourceAddresses& addresses) {
    auto target = [&](const std::string& address) {
        return addresses.published(address, o.exportMode, o.resourceFolderName);
    };
    auto media = [&](const std::string& ref) {
        return jsonSafe(MediaRef(ref, o.exportMode, o.resourceFolderName));
    };
    // The bar and skin images are given by name (the player looks for them in the resources folder):
    // in export mode the name the copied file has; in preview mode the full path, as nothing is copied.
    auto shownName = [&](const std::string& ref) {
        return o.exportMode ? raw(exportedName(ref)) : media(ref);
    };

    std::vector<std::string> lines;
    // The version always comes first. Each later entry is a complete "key":value fragment, and the
    // entries are joined with commas at the end.
    lines.push_back("{\"version\":\"5.6\"");
    // The value must already be JSON-safe, because put only adds the quotes. An empty value is
    // dropped unless always is set, so idioma and licencia are written even when empty.
    auto put = [&](std::string_view key, const std::string& safeValue, bool always = false) {
        if (safeValue.empty() && !always) return;
        std::string line;
        line.append("\"").append(key).append("\":\"").append(safeValue).append("\"");
        lines.push_back(std::move(line));
    };

    // The current page is written only for preview.
    if (!o.exportMode) put("npax", std::to_string(book.CurrentPage));
    put("tag", raw(st.tag));
    put("recursos", raw(o.resourceFolderName));
    put("idioma", raw(o.languageCode), true);
    put("licencia", raw(st.licencia), true);
    if (!o.attachmentNames.empty()) {
        std::string joined;
        for (const auto& n : o.attachmentNames)
            joined += (joined.empty() ? "" : ",") + n;
        put("adxuntos", raw(joined));
    }
    put("modo", raw(st.modo));
    put("corfondo", raw(st.corfondo));
    // The band and bar colours are written only when their switches are on, whatever the colour
    // holds.
    if (st.chbanda) put("corbanda", raw(st.corbanda));
    if (st.chbarra) put("cornavega", raw(st.cornavega));
    put("cormensaxes", raw(st.cormensaxes));
    put("cortexto", raw(st.cortexto));
    put("titulo", jsonSafe(JText2(st.titulo)));
    put("subtitulo", jsonSafe(JText2(st.subtitulo)));
    put("autor", jsonSafe(JText2(st.autor)));
    put("iden", jsonSafe(JText2(st.iden)));
    if (!st.logo.empty()) {
        put("logo", media(st.logo));
        // The logo's link target is written only together with a logo.
        put("lnklogo", raw(target(st.saltologo)));
    }
    if (!st.imaxefondo.empty()) {
        std::string v = "\"imaxefondo\":{\"nome\":\"";
        // The positions are written as bare JSON numbers through integerOf, so an unreadable
        // position becomes 0; repeat is always "0".
        v.append(media(st.imaxefondo)).append("\",\"posy\":").append(std::to_string(integerOf(st.fondoy)));
        v.append(",\"posx\":").append(std::to_string(integerOf(st.fondox))).append(",\"trans\":\"");
        v.append(raw(st.trpf)).append("\",\"repeat\":\"0\"}");
        lines.push_back(std::move(v));
    }
    put("imbarra", shownName(st.imbarra));
    put("aspectosup", shownName(st.aspectosup));
    put("aspectoinf", shownName(st.aspectoinf));
    if (!st.axuda.empty())
        put("axuda", st.axuda.find("http") != std::string::npos ? raw(st.axuda) : media(st.axuda));
    if (st.desordenar) put("desordenar", "1");
    if (!st.sonido.empty()) {
        // The value has the form reference||volume, with "1" as the default volume, plus "||1"
        // when the sound repeats. For example: s.mp3||0.5||1.
        std::string v = MediaRef(st.sonido, o.exportMode, o.resourceFolderName) + std::string(SEP) +
                        (st.sonvol.empty() ? std::string("1") : st.sonvol);
        if (st.chkrepiteson) v += std::string(SEP) + "1";
        put("sonido", raw(v));
    }
    put("ben", jsonSafe(JText2(st.correcto)));
    put("mal", jsonSafe(JText2(st.incorrecto)));
    put("sonben", media(st.benson));
    put("sonmal", media(st.malson));
    put("caracteres", raw(st.caracteres));
    // When both switches are on, horizontal wins and right is ignored.
    if (st.chhorizontal)
        put("modomenu", "1");
    else if (st.chdereita)
        put("modomenu", "2");
    // The list is written only when the first link has text. Later empty links are skipped and do
    // not end the list. Each item is text||target.
    if (!st.liga[0].text.empty()) {
        std::string arr = "\"menu\":[";
        bool first = true;
        for (const MenuLink& l : st.liga) {
            if (l.text.empty()) continue;
            if (!first) arr += ',';
            first = false;
            std::string item = JText2(l.text);
            item.append(SEP).append(JText2(target(l.target)));
            arr.append("\"").append(jsonSafe(item)).append("\"");
        }
        lines.push_back(arr + "]");
    }
    put("final", raw(target(st.final_)));

    std::string out;
    // The lines are joined with commas and closed with "}"; the opening "{" comes from the version
    // line.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += ',';
        out += lines[i];
    }
    return out + "}";
}

} // namespace

// Follows the same first-link rule as bookObjectOf. An empty address function leaves the targets
// as stored, and the lines are separated by "\r".
std::string menuHtml(const BookSettings& st, const std::function<std::string(const std::string&)>& address) {
    if (st.liga[0].text.empty()) return {};
    std::string out = "\r<ul>\r";
    for (const MenuLink& l : st.liga) {
        if (l.text.empty()) continue;
        // The target sits in a quoted script string inside an attribute: it can close neither.
        std::string target =
            replaceAll(replaceAll(address ? address(l.target) : l.target, "\\", "/"), "'", "%27");
        out += "<li><a href=\"javascript:KIB.salto('" + htmlEscape(target) + "')\">" + htmlEscape(l.text) +
               "</a></li>\r";
    }
    return out + "</ul>\r";
}

JsonBook buildJsonBook(const Book& book, const JsonBookOptions& options) {
    JsonBook out;
    ResourceAddresses addresses(book.BookFolder, book.settings.recursos);
    out.bookObject = bookObject(book, options, &addresses);
    out.menuHtml = menuHtml(book.settings, [&](const std::string& target) {
        return addresses.published(target, options.exportMode, options.resourceFolderName);
    });
    // Pages from 1 to the smaller of PageCount and kMaxPages are visited. Pages with an empty Type
    // slot are skipped, so properties and fragments hold only typed pages.
    for (int page = 1; page <= book.PageCount && page <= kMaxPages; ++page) {
        if (book.at(page, slot::Type).empty()) continue;
        // Fragments stay paired with their properties object, so a gap in the page numbers cannot
        // shift a fragment onto the next page.
        std::string fragment;
        out.properties.push_back(pageProperties(book, page, options, &fragment, &addresses));
        out.fragments.push_back(std::move(fragment));
    }
    // Read after every page has run, so the set includes resources named by the properties of any
    // page.
    out.namedResources = addresses.named();
    return out;
}

} // namespace tabrix::publish
